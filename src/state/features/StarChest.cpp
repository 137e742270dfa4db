/*
 * Counts stars towards the chest and draws its prize. A change goes into the saved count first,
 * and the button is refreshed after it, so that it can show the new number.
 */
#include "state/features/StarChest.h"

#include "engine/core/Random.h"
#include "mainboard/home/buttons/StarChestButton.h"
#include "state/User.h"
#include "state/profile/Counting.h"

namespace state {

RewardsData StarChest::GetRewardsData() {
    static constexpr float HeartsTimes[] = {600, 900};
    RewardsData rewards = RewardsData::TwoRandomBoosters();
    rewards.AddReward(TypeReward::UnlimitedHearts, Random::Shared().Pick(HeartsTimes));
    return rewards;
}

void StarChest::IncrementCountStars(int delta, bool needUpdateLabel) {
    AddTo(_data.countStar, delta);
    if (needUpdateLabel) UpdateButton();
    _user.MarkDirty();
}

void StarChest::DecrementCountStars(int delta, bool needUpdateLabel) {
    // The count stops at 0: taking 5 from 3 leaves 0.
    TakeFrom(_data.countStar, delta);
    if (needUpdateLabel) UpdateButton();
    _user.MarkDirty();
}

void StarChest::Refresh(bool needUpdate) {
    // Stars beyond the goal are dropped: a count of 23 does not leave 3 behind.
    _data.countStar = 0;
    if (needUpdate) UpdateButton();
}

void StarChest::UpdateButton() const {
    if (_button) _button->OnUpdate();
}

}  // namespace state
