/*
 * Checks two decisions made after a win with tables of cases: whether play leads straight on to
 * the next level, and which multiplier an angle gives.
 */
#include <gtest/gtest.h>

#include "level/dialogs/win/ContinueRule.h"
#include "level/dialogs/win/MultiplierGenerator.h"
#include "platform/Platform.h"
#include "state/User.h"

namespace level {
namespace {

// From level 4 on, play goes on if nothing can be built now. If something can, it goes on only
// when that was already so before the level and fewer than three continues are counted.
TEST(ContinueRuleTest, SendsThePlayerToTheFarmOnlyWhenThereIsAReason) {
    const struct {
        const char* why;
        int nextLevel;
        bool affordableBefore, affordableNow;
        int continues;
        bool leadsOn;
    } cases[] = {
        {"the story's first levels", 3, false, false, 0, false},
        {"nothing to build", 4, false, false, 0, true},
        {"still nothing to build", 20, false, false, 9, true},
        {"this win pays for something", 20, false, true, 0, false},
        {"the player chose not to build", 20, true, true, 2, true},
        {"and did so three times", 20, true, true, 3, false},
    };
    platform::Platform platform;
    for (const auto& test : cases) {
        state::ProfileData data;
        data.currentLevelId = test.nextLevel;
        // Each case gets a fresh user, so continues don't add up across cases.
        state::User user(data);
        if (!test.affordableBefore) user.BuildingsNotAvailableBeforeLevel();
        for (int i = 0; i < test.continues; ++i) user.IncrementCountContinueGame();
        EXPECT_EQ(LeadsToNextLevel(user, test.affordableNow), test.leadsOn) << test.why;
    }
}

TEST(MultiplierTest, ABorderBelongsToTheBandOnItsLeft) {
    // Larger angles lie to the left: 54 still gives 2 and 53.9 gives 3, just as -18 gives 5 and
    // -18.1 gives 3.
    const std::pair<float, int> cases[] = {{79, 2},     {54, 2},  {53.9f, 3},  {18, 3},  {17.9f, 5}, {-18, 5},
                                           {-18.1f, 3}, {-54, 3}, {-54.1f, 2}, {-90, 2}, {90, 1}};
    for (const auto& [angle, multiplier] : cases) {
        EXPECT_EQ(MultiplierGenerator::GetMultiplier(angle), multiplier) << angle;
    }
}

}  // namespace
}  // namespace level
