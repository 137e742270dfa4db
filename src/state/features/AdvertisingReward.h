#pragma once

#include "state/profile/ProfileData.h"
#include "state/profile/ProfileRecord.h"

namespace state {

/// Progress towards the reward of the "watch ads" panel; it carries over between dialogs and runs.
class AdvertisingReward : public ProfileRecord<AdvertisingRewardData> {
public:
    using ProfileRecord::ProfileRecord;

    static constexpr int GetProgressToComplete() { return 60; }
    static constexpr std::string_view GetPanelPrefab() {
        return "Prefabs/Interface/AdvertisingReward/AdvertisingPanel";
    }

    bool IsAvailable() const;
    int GetCurrentProgress() const { return _data.currentProgress; }
    bool IsCollectedProgressCompleted() const { return _data.currentProgress >= GetProgressToComplete(); }
    void AddProgress(int value);
    /// Starts again from 0.
    void RefreshProgress();
};

}  // namespace state
