/*
 * Connects three toggles to the user's settings: each is set from the stored flag, then given the
 * matching setter to call with its new state.
 */
#include "ui/widgets/SoundSwitches.h"

#include "frame/MainController.h"
#include "state/User.h"

namespace ui {

void InitSoundSwitches(ToggleButton& music, ToggleButton& sound, ToggleButton& vibration) {
    state::User& user = frame::Root().User();
    music.Init(user.IsMusicEnabled());
    music.OnChange = {&user, &state::User::EnableMusic};
    sound.Init(user.IsSoundEnabled());
    sound.OnChange = {&user, &state::User::EnableSound};
    vibration.Init(user.IsVibrationEnabled());
    vibration.OnChange = {&user, &state::User::EnableVibration};
}

}  // namespace ui
