/*
 * Connects the sound switches and the exit button, and closes on a tap outside the panel. Leaving
 * the level loses it first, then hides the dialog, and the main board is enabled only when the
 * hiding has ended.
 */
#include "level/dialogs/settings/SettingsDialog.h"

#include "engine/controls/Input.h"
#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "level/GameBoard.h"
#include "level/dialogs/settings/ExitButton.h"
#include "state/User.h"
#include "ui/widgets/SoundSwitches.h"
#include "ui/widgets/ToggleButton.h"

namespace level {

using frame::Root;

REGISTER_COMPONENT(SettingsDialog);

void SettingsDialog::Describe(Fields& fields) {
    PanelDialog::Describe(fields);
    fields("musicToggle", _musicToggle);
    fields("soundToggle", _soundToggle);
    fields("vibrationToggle", _vibrationToggle);
    fields("exitButton", _exitButton);
}

void SettingsDialog::Init() {
    InitToggles();
    InitButtons();
}

void SettingsDialog::InitToggles() {
    ui::InitSoundSwitches(*_musicToggle, *_soundToggle, *_vibrationToggle);
}

void SettingsDialog::InitButtons() {
    const state::User& user = Root().User();
    Bind(_exitButton->GetButton(), {this, &SettingsDialog::ExitLevel});
    _exitButton->SetCountHearts(1);
    // The cost is hidden if no heart is due back or if unlimited hearts are still running; either
    // one is enough.
    _exitButton->SetStateButton(!user.NeedHeartBack() || user.GetUnlimitedHeartsTime() > 0);
}

bool SettingsDialog::EmptyClickHandler() {
    if (!PanelDialog::EmptyClickHandler()) return false;
    // A tap inside the panel changes nothing but still counts as handled.
    if (!_dialog->GetNode().Contains(Input::Position())) Hide(true);
    return true;
}

void SettingsDialog::ExitLevel() {
    CurrentBoard().LoseLevel();
    // Or the board would take taps again while this dialog leaves.
    CurrentBoard().StateBoard = frame::StateBoard::None;
    // Subscribed before Hide, so the completion cannot be missed. The handler captures nothing and
    // so does not depend on this dialog.
    OnHideComplete.Subscribe([] { Root().MainScene().EnableMainBoard(true, 0); });
    Hide(true);
}

}  // namespace level
