#pragma once

namespace state {

enum class TypeRoulette { Simple, Gold };

}  // namespace state
