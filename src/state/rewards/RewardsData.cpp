/*
 * Fills lists of rewards and picks out the locked ones.
 */
#include "state/rewards/RewardsData.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace state {

RewardsData RewardsData::TwoRandomBoosters() {
    // Shuffles a copy, because the order of `RewardBoosters` must stay fixed. Taking the first two
    // places of a shuffled list of distinct boosters cannot give the same one twice.
    auto boosters = RewardBoosters;
    engine::Random::Shared().Shuffle(boosters);
    return {{RewardData(boosters[0], 1, true), RewardData(boosters[1], 1, false)}};
}

void RewardsData::AddReward(level::TypeBooster type, int count, bool isLock) {
    Rewards.emplace_back(type, count, isLock);
}

void RewardsData::AddReward(TypeReward type, int count, bool isLock) {
    Rewards.emplace_back(type, count, isLock);
}

void RewardsData::AddReward(TypeReward type, float time, bool isLock) {
    Rewards.emplace_back(type, time, isLock);
}

std::vector<RewardData> RewardsData::GetLockRewards() const {
    std::vector<RewardData> locked;
    // `Lock` itself serves as the test.
    std::ranges::copy_if(Rewards, std::back_inserter(locked), &RewardData::Lock);
    return locked;
}

}  // namespace state
