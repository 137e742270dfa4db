/*
 * Builds the prizes of a wheel from the state's list for its type, slides the wheel in and out,
 * and turns it. Init must come first, since it stores the dialog whose sorting order the header
 * and prizes build on and fills the two public lists. A rotation ends in a fixed order: blink,
 * reward callback, completion callback.
 */
#include "dialogs/wheel/Wheel.h"

#include "dialogs/rewards/RewardItems.h"
#include "engine/core/Enum.h"
#include "engine/scene/Fields.h"
#include "frame/Log.h"
#include "frame/extensions/Transform.h"
#include "state/features/Roulette.h"

namespace dialogs {

namespace {

constexpr float SqueezedWidth = 0.8f;

}  // namespace

void Wheel::Describe(Fields& fields) {
    fields("type", _type);
    fields("headerCanvas", _headerCanvas);
    fields("headerLabel", _headerLabel);
    fields("rewards", _rewards);
    fields("rootWheel", _rootWheel);
    fields("winBlink", _winBlink);
}

void Wheel::Init(ui::Dialog& parent) {
    _parentDialog = parent;
    _gameObjectInfo = frame::GameObjectInfo(GetNode());
    _gameObjectInfo.SetHideDirection(frame::Direction::Down);
    _gameObjectInfo.SetLocalHidePosition(_gameObjectInfo.HideLocalPosition - Vec2(0, 100));
    InitHeader();
    InitRewards();
    _headerLabel->Hide();
    // Virtual, so a derived wheel puts its own effects into their resting state here.
    Refresh();
}

void Wheel::InitHeader() {
    _headerCanvas->SetSortingLayerAndOrder(_parentDialog->GetSortingLayer(), _parentDialog->GetSortingOrder() + 10);
}

void Wheel::InitRewards() {
    const state::RewardsData sectors = state::Roulette::GetRewardsData(_type);
    const int count = static_cast<int>(sectors.Rewards.size());
    for (const state::RewardData& reward : sectors.Rewards) {
        auto* item =
            ItemPrefab("Prefabs/Dialogs/Roulette/Items", reward).Instantiate<RouletteRewardItem>(_rewards->GetNode());
        if (!item) {
            frame::Log::Assert(this, fmt::format("Type {}", EnumName(reward.TypeReward)));
            continue;
        }
        // Counting the items built so far, not the list position, keeps RewardItems and
        // RewardsData in step when a prize has no prefab: if the third is skipped, the fourth
        // becomes sector 2 in both.
        const int sector = static_cast<int>(RewardItems.size());
        item->GetNode().SetLocalPosition(_rewards->GetLocalPosition(count, sector));
        item->GetNode().SetLocalRotation(SectorAngle * static_cast<float>(sector));
        item->RewardItem().SetCountLabel(AmountLabel(reward));
        // Five above the dialog leaves the prizes under the header, which is at ten.
        item->Icon().SetSortingLayerAndOrder(_parentDialog->GetSortingLayer(), _parentDialog->GetSortingOrder() + 5);
        RewardItems.emplace_back(item);
        RewardsData.Rewards.push_back(reward);
    }
}

void Wheel::Show(bool smoothly, float time, float delay, Callback onComplete) {
    // A width tween left from an earlier Show or Hide would fight the new one over the same scale.
    _scaleLtd.Cancel();
    _headerLabel->PlayScaleOneAfterAnotherAnimation(0.2f, delay);
    if (!smoothly) {
        _gameObjectInfo.ReturnToInitLocalPosition();
        return onComplete();
    }
    GetNode().SetLocalScaleX(SqueezedWidth);
    _scaleLtd = TweenScaleX(GetNode(), 1, time).Delay(delay).Eased(Ease::OutBack);
    // The slide takes three quarters of the time, so with time 0.4 `onComplete` runs 0.3 seconds
    // after the delay, while the width is still settling.
    _gameObjectInfo.MoveToInitLocalPosition(time * 0.75f, delay, Ease::OutBack, onComplete);
}

void Wheel::Hide(bool smoothly, float time, Callback onComplete) {
    _scaleLtd.Cancel();
    if (!smoothly) {
        _gameObjectInfo.ReturnToHideLocalPosition(false);
        return onComplete();
    }
    _scaleLtd = TweenScaleX(GetNode(), SqueezedWidth, time).Eased(Ease::InBack);
    // Here the slide outlasts the squeeze: with time 0.4 it ends, and `onComplete` runs, at 0.5
    // seconds.
    _gameObjectInfo.MoveToHideLocalPosition(time * 1.25f, 0, Ease::InBack, onComplete);
}

void Wheel::StartRotation(float localAngle, float time, Callback onApplyReward, Callback onComplete) {
    const auto onStop = [=, this] {
        _winBlink->Play();
        onApplyReward();
        onComplete();
    };
    // The callback is bound to this component, and both caller callbacks wait for the stop.
    _rootWheel->StartRotateLocal(localAngle, time).SetCurve("roulette").SetOnComplete({this, onStop});
}

}  // namespace dialogs
