#pragma once

#include "mainboard/screens/GameScreen.h"
#include "services/cloud/IAuthorizationProviders.h"

// clang-format off
namespace ui { class CustomButton; class ToggleButton; }
// clang-format on

namespace mainboard {

/// The three switches, support, the privacy policy and, on testers' devices, the way to the developer panel.
class SettingsScreen final : public GameScreen {
public:
    void Describe(Fields& fields) override;
    void Init(float width, float height) override;

private:
    void OnEnableScreen() override;
    void InitAuthorizationButton(ui::CustomButton& button, services::TypeAuthorizationProvider type);
    void SignInOrOut(ui::CustomButton& button, services::TypeAuthorizationProvider type);
    void UpdateCheater() const;

    Ref<ui::ToggleButton> _musicToggle, _soundToggle, _vibrationToggle;
    Ref<Button> _privacyPolicyButton, _supportButton, _cheaterButton;
    Ref<ui::CustomButton> _authorizationEditModeButton, _authorizationFaceBookButton, _authorizationAppleButton;
    Ref<Node> _containerForCheaterButton;
};

}  // namespace mainboard
