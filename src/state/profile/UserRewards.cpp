/*
 * Turns reward records into changes of the profile by handing each to the method that owns the
 * balance.
 */
#include "state/User.h"

namespace state {

void User::ApplyReward(const RewardData& reward, bool needUpdate) {
    switch (reward.TypeReward) {
        case TypeReward::None: break;
        case TypeReward::Coins: IncrementCountCoins(reward.Count, needUpdate); break;
        case TypeReward::Heart: IncrementCountHearts(reward.Count, needUpdate); break;
        case TypeReward::UnlimitedHearts: IncrementUnlimitedHeartsTime(reward.Time, needUpdate); break;
        // The remaining types are boosters, and their label is updated whatever `needUpdate` says.
        default: IncrementCountBooster(reward.Booster(), reward.Count, true);
    }
}

void User::ApplyRewards(const RewardsData& rewardsData, bool needUpdate) {
    for (const RewardData& reward : rewardsData.Rewards) {
        if (!reward.Lock) ApplyReward(reward, needUpdate);
    }
}

RewardsData User::GetRewardForCompletingLocation() {
    RewardsData rewards = RewardsData::TwoRandomBoosters();
    // The `f` selects the timed overload: 900 seconds, or 15 minutes. A plain 900 would be stored
    // as a count.
    rewards.AddReward(TypeReward::UnlimitedHearts, 900.f);
    return rewards;
}

}  // namespace state
