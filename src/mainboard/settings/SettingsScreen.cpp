/*
 * Runs the settings page: Init wires the switches and buttons once, and each time the page comes
 * back into view the switches are set again from the user's state. Support opens a mail draft that
 * already holds the device's model and system. The sign-in buttons are wired to a login and logout
 * path, but are hidden each time they are updated.
 */
#include "mainboard/settings/SettingsScreen.h"

#include <fmt/core.h>

#include "devtools/RemoteSettings.h"
#include "engine/scene/Fields.h"
#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "frame/TextManager.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"
#include "services/cloud/AuthorizationManager.h"
#include "services/cloud/CloudSaveController.h"
#include "services/consent/UserConsentController.h"
#include "state/User.h"
#include "ui/buttons/CustomButton.h"
#include "ui/dialog/DialogsController.h"
#include "ui/widgets/SoundSwitches.h"
#include "ui/widgets/ToggleButton.h"

namespace mainboard {

using frame::Root;
using platform::Platform;
using services::ServiceSettings;
using services::TypeAuthorizationProvider;

REGISTER_COMPONENT(SettingsScreen);

namespace {

constexpr int TextIdMailSubject = 78, TextIdMailBody = 79;

void OpenSupportMail() {
    const platform::Device& device = Platform::Current().device;
    const std::string body = fmt::format("{}\n\n\n\n________\n\nModel: {}\n\nOS: {}\n\n________",
                                         frame::Tr(TextIdMailBody), device.model, device.operatingSystem);
    // Subject and body are escaped one by one, since a raw space, line break or ampersand in
    // either would break the link or start another parameter.
    Platform::Current().shell->OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", ServiceSettings::Instance().SupportAddress,
                    frame::EscapeURL(frame::Tr(TextIdMailSubject)), frame::EscapeURL(body)));
}

/// The game ships without a way to sign in, so these buttons stay out of sight.
void UpdateAuthorizationButton(ui::CustomButton& button) {
    button.GetNode().SetActive(false);
}

}  // namespace

void SettingsScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("musicToggle", _musicToggle);
    fields("soundToggle", _soundToggle);
    fields("vibrationToggle", _vibrationToggle);
    fields("privacyPolicyButton", _privacyPolicyButton);
    fields("supportButton", _supportButton);
    fields("cheaterButton", _cheaterButton);
    fields("authorizationEditModeButton", _authorizationEditModeButton);
    fields("authorizationFaceBookButton", _authorizationFaceBookButton);
    fields("authorizationAppleButton", _authorizationAppleButton);
    fields("containerForCheaterButton", _containerForCheaterButton);
}

void SettingsScreen::Init(float width, float height) {
    GameScreen::Init(width, height);
    ui::InitSoundSwitches(*_musicToggle, *_soundToggle, *_vibrationToggle);

    Bind(*_privacyPolicyButton, {this, services::UserConsentController::OpenPrivacyPolicyPage});
    Bind(*_supportButton, {this, OpenSupportMail});
    Bind(*_cheaterButton, [] { Root().DialogsController().OnOpenCheaterDialog(); });
    InitAuthorizationButton(*_authorizationEditModeButton, TypeAuthorizationProvider::EditMode);
    InitAuthorizationButton(*_authorizationFaceBookButton, TypeAuthorizationProvider::FaceBook);
    InitAuthorizationButton(*_authorizationAppleButton, TypeAuthorizationProvider::Apple);
    UpdateCheater();
}

void SettingsScreen::OnEnableScreen() {
    // Scroll notices call this again and again while the page is in view. The test must come
    // before the base call, which sets IsEnable; placed after it, the refresh below would not be
    // reached.
    if (IsEnable) return;
    GameScreen::OnEnableScreen();
    // A level has the same switches.
    const state::User& user = Root().User();
    _musicToggle->SetEnable(user.IsMusicEnabled());
    _soundToggle->SetEnable(user.IsSoundEnabled());
    _vibrationToggle->SetEnable(user.IsVibrationEnabled());
    UpdateCheater();
}

void SettingsScreen::UpdateCheater() const {
    // Asked at Init and again at each enabling, so a changed answer for this device shows the next
    // time the page comes into view.
    _containerForCheaterButton->SetActive(Root().RemoteSettings().CheckIsCheater(Platform::Current().device.id));
}

void SettingsScreen::InitAuthorizationButton(ui::CustomButton& button, TypeAuthorizationProvider type) {
    // The handler keeps a reference to the button, which a field of this screen holds, and is
    // bound with the screen as its owner.
    Bind(button.GetButton(), {this, [this, &button, type] { SignInOrOut(button, type); }});
    UpdateAuthorizationButton(button);
}

void SettingsScreen::SignInOrOut(ui::CustomButton& button, TypeAuthorizationProvider type) {
    services::AuthorizationManager& authorization = Root().AuthorizationManager();
    // For an unsupported provider a tap does nothing.
    if (!authorization.IsSupportedByType(type)) return;
    if (authorization.CheckLoggedByType(type)) {
        // The save is dealt with first, while the account is still logged in; after Logout this
        // step would run without a login.
        Root().CloudSaveController().TryRemoveSave();
        authorization.Logout(type);
        return UpdateAuthorizationButton(button);
    }
    // The save is requested from the callback and not right after the call, when the login may
    // still be pending.
    authorization.Login(type, {this, [&button] {
                                   Root().CloudSaveController().TryRequestSaveFromServer();
                                   UpdateAuthorizationButton(button);
                               }});
}

}  // namespace mainboard
