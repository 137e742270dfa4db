#pragma once

#include "frame/GameObjectInfo.h"
#include "frame/Interactable.h"
#include "level/TypeBooster.h"
#include "state/rewards/TypeReward.h"
#include "ui/buttons/AdvertisingButton.h"
#include "ui/items/RewardItem.h"
#include "ui/progress/ProgressFilledRounded.h"

namespace ui {

class Dialog;

/// The strip below a buy dialog in which watched ads fill a bar that ends in a gift.
/// Fields: `progressFilledRounded`, `rewardDummy`, `advertisingButton`.
class AdvertisingPanel final : public frame::Interactable, public CanvasOwner {
public:
    void Describe(Fields& fields) override;

    /// Where it is now becomes its shown place.
    void Init(level::TypeBooster typeBooster, int countReward, Dialog& parentDialog);
    void Init(state::TypeReward typeReward, int countReward, Dialog& parentDialog);

    /// The gift is drawn five orders above.
    void SetSortingLayer(std::string_view layer) override;
    void SetSortingOrder(int order) override;

    void Show(bool smoothly, Callback onComplete = {});
    void Hide(bool smoothly, Callback onComplete = {});
    bool IsShow() const { return _isShow; }
    void TryCancelScaleLtd() { _scaleLtd.Cancel(); }
    void UpdateProgress(bool smoothly);

private:
    bool GameObjectClickHandler(Node* selectedObj) override;
    void ShowSavedProgress(bool smoothly);
    void ShowAdvertising();
    void OnShowAdvertisingComplete(bool giftEarned);
    void PlayRewardAnimation();
    void MoveRewardItemToEndPosition();

    Ref<ProgressFilledRounded> _progressFilledRounded;
    Ref<Node> _rewardDummy;
    Ref<AdvertisingButton> _advertisingButton;
    state::TypeReward _typeReward = state::TypeReward::None;
    int _countReward = 0;
    Ref<Dialog> _parentDialog;
    frame::GameObjectInfo _gameObjectInfo;
    Ref<RewardItem> _rewardItem;
    TweenSlot _scaleLtd;
    bool _isShow = true;
    int _currentProgress = 0;
};

}  // namespace ui
