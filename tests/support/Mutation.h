#pragma once

#include <string>

#include "engine/core/Random.h"

namespace support {

/// Damages a text in `count` places. Most changes keep JSON and XML well-formed, so that they get past the parser.
std::string Mutate(std::string text, engine::Random& dice, int count);

}  // namespace support
