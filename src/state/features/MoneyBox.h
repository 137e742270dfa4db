#pragma once

#include "state/profile/ProfileData.h"
#include "state/profile/ProfileRecord.h"
#include "state/rewards/RewardData.h"

namespace state {

/// Fills with coins while the player plays with the banner switched on.
class MoneyBox : public ProfileRecord<MoneyBoxData> {
public:
    using ProfileRecord::ProfileRecord;

    static constexpr int GetMinimumCollectedProgress() { return 100; }
    /// Seconds of play that earn `GetCountRewards` coins.
    static constexpr int GetTimeToReward() { return 600; }
    static constexpr int GetCountRewards() { return 100; }

    bool IsAvailable() const;
    double GetRemainingTimeToReward() const { return GetTimeToReward() - _data.gameTime; }
    /// Towards the next coins, from 0 to 1.
    float GetProgress() const { return static_cast<float>(_data.gameTime / GetTimeToReward()); }
    int GetCollectedRewards() const { return _data.collectedReward; }
    bool IsRewardsAvailable() const { return _data.collectedReward > 0; }
    bool GetEnableBanner() const { return _data.enableBanner; }

    /// Shows or hides the banner too. The time towards the next coins starts again.
    void SetEnableBanner(bool value);
    /// Moves the box's coins to the player without raising the coins event: the dialog does when they land.
    RewardData TakeRewards();
    void IncrementCollectedProgress(int delta);
    void DecrementCollectedProgress(int delta);

    void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus);
    void AutomaticSaving(double deltaTime);
    void CheckNeedRewarded();

    bool CheckNeedTutorialForOpen() const;
    bool CheckNeedTutorialAbout() const;

    /// The argument is `smoothly`.
    Event<bool> OnIncrementCollectedProgress;
    Event<bool> OnDecrementCollectedProgress;

private:
    static constexpr double SavePeriod = 20;

    double _timeLastSave = SavePeriod;
};

}  // namespace state
