#pragma once

#include <string>
#include <vector>

#include "state/rewards/RewardsData.h"
#include "ui/dialog/Dialog.h"

// clang-format off
namespace frame { class ObjectsOnCurve; }
namespace ui { class AdvertisingButton; class AnimatedButton; class LockRewardItem; class SubDialog; class TextAnimated; }
// clang-format on

namespace dialogs {

/// Lays a chest's rewards out on an arc and flies them to their counters when they are taken. Whoever opens it has
/// granted those that are not locked. An ad unlocks the others; without one they are lost.
/// Fields: `dialog`, `header`, `startRewardPosition`, `objectsOnCurve`, `takeButton`,
/// `unlockBoosterButton` (optional).
class ChestDialog : public ui::Dialog {
public:
    void Describe(Fields& fields) override;

    /// Refused once the dialog is on its way out.
    bool Hide(bool needRemove = true) override;
    void OnChangeSafeArea(bool) override {}

protected:
    /// `adPlacement` names the ad that unlocks.
    void InitRewards(const state::RewardsData& rewardsData, std::string adPlacement = {});
    /// The items leave the chest after `delay`, and the buttons follow once they are in place.
    void ShowReward(float delay, Callback onComplete = {});

    void OnShownComplete() override;

    /// Brings the chest on and sees to it that `ShowReward` is called.
    virtual void Reveal() = 0;
    virtual void CloseChest(Callback onComplete) = 0;
    virtual void OnChestClosed() {}

    Ref<ui::TextAnimated> _header;

private:
    void InitHeader();
    void InitButton();
    void CreateRewardItems();
    void ShowButtons();
    void StartFlyReward();

    void ShowAdvertising();
    void OnCompleteAdvertising();
    void OnCloseAdvertising(bool needReward);
    void FreezeUnlockButton(bool frozen);

    Ref<ui::SubDialog> _dialog;
    Ref<Node> _startRewardPosition;
    Ref<frame::ObjectsOnCurve> _objectsOnCurve;
    Ref<ui::AnimatedButton> _takeButton;
    Ref<ui::AdvertisingButton> _unlockBoosterButton;
    state::RewardsData _rewardsData;
    std::vector<Ref<ui::LockRewardItem>> _rewardItems;
    std::string _adPlacement;
};

}  // namespace dialogs
