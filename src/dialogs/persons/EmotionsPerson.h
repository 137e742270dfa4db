#pragma once

namespace dialogs {

/// Also the names of the portraits' clips.
enum class EmotionsPerson { normal, angry, joy, think, surprise };

}  // namespace dialogs
