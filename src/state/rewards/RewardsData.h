#pragma once

#include <array>
#include <vector>

#include "state/rewards/RewardData.h"

namespace state {

/// The boosters that rewards are drawn from. Saved season seeds depend on this order.
inline constexpr std::array RewardBoosters = {level::TypeBooster::Bomb, level::TypeBooster::Boomerang,
                                              level::TypeBooster::Shuffle, level::TypeBooster::Undo,
                                              level::TypeBooster::AddSlot};

struct RewardsData {
    /// The start of a chest's contents: two different boosters at random, the first locked.
    static RewardsData TwoRandomBoosters();

    void AddReward(level::TypeBooster type, int count, bool isLock = false);
    void AddReward(TypeReward type, int count, bool isLock = false);
    void AddReward(TypeReward type, float time, bool isLock = false);
    /// Copies: unlocking one does not change this list.
    std::vector<RewardData> GetLockRewards() const;
    bool operator==(const RewardsData&) const = default;

    std::vector<RewardData> Rewards;
};

}  // namespace state
