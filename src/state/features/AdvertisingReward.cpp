/*
 * Counts progress towards the advertising reward in the profile's data and marks the profile as
 * changed after each step.
 */
#include "state/features/AdvertisingReward.h"

#include "state/User.h"
#include "state/profile/Counting.h"

namespace state {

bool AdvertisingReward::IsAvailable() const {
    return _user.GetCurrentLevelId() >= 3;
}

void AdvertisingReward::AddProgress(int value) {
    AddTo(_data.currentProgress, value);
    // Progress stops at the goal: 55 and 10 more make 60, and the surplus is lost.
    _data.currentProgress = std::min(_data.currentProgress, GetProgressToComplete());
    _user.MarkDirty();
}

void AdvertisingReward::RefreshProgress() {
    _data.currentProgress = 0;
    _user.MarkDirty();
}

}  // namespace state
