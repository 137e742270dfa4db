#pragma once

#include "state/profile/ProfileData.h"
#include "state/profile/ProfileRecord.h"
#include "state/rewards/RewardsData.h"

namespace mainboard {
class StarChestButton;
}

namespace state {

/// The chest that opens once enough stars were won. It counts them apart from those the player spends.
class StarChest : public ProfileRecord<StarChestData> {
public:
    using ProfileRecord::ProfileRecord;

    static constexpr int GetNeedCountStarToComplete() { return 20; }
    /// Drawn anew by every call.
    static RewardsData GetRewardsData();

    int GetCountStars() const { return _data.countStar; }
    bool IsHaveCountStars(int count) const { return _data.countStar >= count; }
    bool IsChestCompleted() const { return IsHaveCountStars(GetNeedCountStarToComplete()); }
    void IncrementCountStars(int delta, bool needUpdateLabel);
    void DecrementCountStars(int delta, bool needUpdateLabel);
    /// Empties the chest. Asks for no save: granting its rewards does.
    void Refresh(bool needUpdate);

    void SetButton(const Ref<mainboard::StarChestButton>& button) { _button = button; }
    void UpdateButton() const;

private:
    Ref<mainboard::StarChestButton> _button;
};

}  // namespace state
