#pragma once

#include "frame/Interactable.h"
#include "level/TypeBooster.h"
#include "state/rewards/TypeReward.h"
#include "ui/buttons/AdvertisingButton.h"
#include "ui/items/RewardItem.h"
#include "ui/progress/ProgressFilledRounded.h"
#include "ui/widgets/SlidingPanel.h"

namespace ui {

class Dialog;

/// The strip below a buy dialog in which watched ads fill a bar that ends in a gift.
/// Fields: `progressFilledRounded`, `rewardDummy`, `advertisingButton`.
class AdvertisingPanel final : public frame::Interactable, public CanvasOwner, public SlidingPanel {
public:
    /// Sets one up under `dummy`, hidden and above the dialog. Null while the player is too new for it.
    static AdvertisingPanel* CreateIfAvailable(state::TypeReward typeReward, int countReward, Dialog& parentDialog,
                                               Node& dummy);

    void Describe(Fields& fields) override;

    /// Where it is now becomes its shown place.
    void Init(level::TypeBooster typeBooster, int countReward, Dialog& parentDialog);
    void Init(state::TypeReward typeReward, int countReward, Dialog& parentDialog);

    /// The gift is drawn five orders above.
    void SetSortingLayer(std::string_view layer) override;
    void SetSortingOrder(int order) override;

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
    Ref<RewardItem> _rewardItem;
    int _currentProgress = 0;
};

}  // namespace ui
