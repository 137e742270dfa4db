#pragma once

namespace dialogs {

/// The story characters.
enum class NamePerson { None, Duruded, Ruderu };

}  // namespace dialogs
