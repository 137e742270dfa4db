#pragma once

#include "ui/dialog/PanelDialog.h"
#include "ui/widgets/ToggleButton.h"

// clang-format off
namespace state { struct RewardData; }
namespace ui { class GameItem; class GrayscaleObjects; }
// clang-format on

namespace dialogs {

class Progress;
class Safe;

/// The money box, and the switch for the banner that fills it. Fields: `enableBannerToggle`, `safe`, `progress`,
/// `takeButton`, `takeButtonLooks`.
class MoneyBoxDialog final : public ui::PanelDialog {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void OnChangeSafeArea(bool) override {}
    /// Does nothing when the box is empty.
    void TakeReward();

    ui::ToggleButton& EnableBannerToggle() const { return *_enableBannerToggle; }
    ui::AnimatedButton& TakeButton() const { return *_takeButton; }
    ui::SubDialog& SubDialog() const { return *_dialog; }

private:
    void Update() override;
    bool GameObjectClickHandler(Node* selectedObj) override;
    void OnPanelOpened() override;
    void OnPanelClosing() override;

    void ChangeEnableBanner(bool value);
    void UpdateStateTakeButton();
    void OnCollectedRewards();
    void BringOut(const state::RewardData& reward);
    void ShutSafe();

    Ref<ui::ToggleButton> _enableBannerToggle;
    Ref<Safe> _safe;
    Ref<Progress> _progress;
    Ref<ui::AnimatedButton> _takeButton;
    Ref<ui::GrayscaleObjects> _takeButtonLooks;
    /// Coins were taken, and the item that will tell their counter has not set off yet.
    bool _counterIsBehind = false;
};

}  // namespace dialogs
