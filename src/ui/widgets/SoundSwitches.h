#pragma once

#include "ui/widgets/ToggleButton.h"

namespace ui {

/// Sets the three toggles from the profile and lets them change it.
void InitSoundSwitches(ToggleButton& music, ToggleButton& sound, ToggleButton& vibration);

}  // namespace ui
