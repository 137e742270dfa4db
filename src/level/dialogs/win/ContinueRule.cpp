/*
 * Ordered checks on the profile choose between next level and farm, and the first that applies
 * settles the answer.
 */
#include "level/dialogs/win/ContinueRule.h"

#include "state/User.h"

namespace level {

bool LeadsToNextLevel(const state::User& user, bool isAnythingAffordable) {
    constexpr int FirstLevelInARow = 4, MaxContinuesInARow = 3;
    if (user.GetCurrentLevelId() < FirstLevelInARow) return false;
    // With nothing affordable the continue count is not consulted, so a count of 3 still returns
    // true.
    if (!isAnythingAffordable) return true;
    return !user.WasLevelStartedWithoutAccessibleBuilding() && user.GetCountContinueGame() < MaxContinuesInARow;
}

}  // namespace level
