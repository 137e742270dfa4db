#pragma once

#include "frame/Interactable.h"
#include "ui/widgets/SlidingPanel.h"

// clang-format off
namespace engine { class Text; }
namespace ui { class AdvertisingStateVisualizer; class GameItem; }
// clang-format on

namespace level {

class MultiplierGenerator;
class WinDialog;

/// Offers extra coins for an ad, multiplied by where a tap stops the dial. It pays once.
/// Fields: `root`, `button`, `coinGameItem`, `advertisingStateVisualizer`, `countRewardLabel`, `multiplierGenerator`.
class WinAdvertisingPanel final : public frame::Interactable, public ui::SlidingPanel {
public:
    void Describe(Fields& fields) override;
    /// Where it is now becomes its shown place.
    void Init(WinDialog& winDialog, int rewardCount);

    /// What a stop now would give.
    int GetCurrentReward() const;
    void MoveCountRewardLabelToCenter();
    ui::GameItem& CoinGameItem() const { return *_coinGameItem; }

    /// Must grant the coins. When its owner is gone the panel does.
    Action<int> OnReward;

private:
    bool GameObjectClickHandler(Node* selectedObj) override;
    void OnClickButton();
    void ShowAdvertising();
    void OnClosedAd(bool needReward);

    Ref<Node> _root;
    Ref<Button> _button;
    Ref<ui::GameItem> _coinGameItem;
    Ref<ui::AdvertisingStateVisualizer> _advertisingStateVisualizer;
    Ref<Text> _countRewardLabel;
    Ref<MultiplierGenerator> _multiplierGenerator;
    Ref<WinDialog> _winDialog;
    int _rewardCount = 0;
    bool _wasShownAdvertising = false;
    TweenSlot _moveRewardLabelLtd;
};

}  // namespace level
