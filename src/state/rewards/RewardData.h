#pragma once

#include "level/TypeBooster.h"
#include "state/rewards/TypeReward.h"

namespace state {

/// One thing the game gives: an `int` makes it counted, a `float` timed. `User::ApplyReward` grants it.
struct RewardData {
    RewardData() = default;
    RewardData(state::TypeReward type, int count, bool isLock = false) : TypeReward(type), Count(count), Lock(isLock) {}
    RewardData(state::TypeReward type, float time, bool isLock = false) : TypeReward(type), Time(time), Lock(isLock) {}
    RewardData(level::TypeBooster type, int count, bool isLock = false);

    void Unlock() { Lock = false; }
    /// `None` for a reward that is no booster.
    level::TypeBooster Booster() const;
    bool IsBooster() const { return Booster() != level::TypeBooster::None; }
    bool operator==(const RewardData&) const = default;

    state::TypeReward TypeReward = state::TypeReward::None;
    int Count = -1;
    /// Seconds.
    float Time = -1;
    /// Shown, but passed over by `User::ApplyRewards`.
    bool Lock = false;
};

}  // namespace state
