#pragma once

#include "level/GameProgress.h"
#include "ui/dialog/Dialog.h"

// clang-format off
namespace ui { class AnimatedButton; class Blink; class TextAnimated; }
// clang-format on

namespace level {

class WinAdvertisingPanel;
class WinGirl;
class WinRewardItem;

/// Reveals the rewards of a won level, which are in the profile already, and leads on to the next level or the farm.
class WinDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override;
    using Dialog::Init;
    void Init(const GameProgress& gameProgress);
    bool Hide(bool needRemove = true) override;
    void OnChangeSafeArea(bool) override {}

    /// Shows every reward with its final count now, and calls back once that has had time to be seen.
    void SpeedUpDialog(Callback onComplete = {});
    void ShowCloseButtonAndAdvertisingPanel();
    void OnClickFarmButton() { Hide(true); }
    /// Grants the coins of a watched ad, and continues when they have landed.
    void OnReward(int count);

    bool AllAnimationsCompleted = false;

private:
    void OnShownComplete() override;
    bool EmptyClickHandler() override;

    void InitRewards();
    std::vector<WinRewardItem*> GetRewardItems() const;
    void CreateAdvertisingPanelIfNeed();

    // The steps of the reveal, in their order.
    void ShowCharacters();
    void ShowStar();
    void ShowHeader();
    void ShowCoins();
    void ShowCountCoins();
    void ShowKey();
    void ShowCountKeys();
    void CompleteReveal();

    void CountUpCoins(Callback onComplete);
    void FlyRewardCoin();
    void ShowButtonsContainer();
    void HideButtonsContainer();
    void OnClickContinueButton();
    void HideDialog();

    Ref<ui::TextAnimated> _header;
    Ref<ui::AnimatedButton> _continueButton, _farmButton;
    Ref<ui::Blink> _blink;
    Ref<WinGirl> _winGirl;
    Ref<Node> _advertisingPanelDummy;
    Ref<WinRewardItem> _starRewardItem, _coinsRewardItem;
    Ref<Node> _rewardsContainer;
    bool _needContinueGame = false;
    GameProgress _gameProgress;
    Ref<WinAdvertisingPanel> _advertisingPanel;
    Ref<WinRewardItem> _battlePasKeyRewardItem;
};

}  // namespace level
