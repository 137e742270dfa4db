/*
 * Plays levels on a bare profile by reporting their start and result, and checks what follows for
 * the difficulty, the hearts, the streak and the number of the level file. A result counts only
 * for a level that was started, so the order of the calls matters.
 */
#include "state/ProfileFixture.h"

namespace state {
namespace {

using LevelProgress = ProfileFixture;

// A win moves on to the next level, while a loss leaves the player where he was.
void Finish(User& user, bool isWon) {
    user.LevelStarted();
    if (isWon) {
        user.LevelPassed();
        user.IncrementLevelId(true);
    } else {
        user.LevelFailed();
    }
}

TEST_F(LevelProgress, TheDifficultyFollowsStreaks) {
    // One letter per level and the difficulty after it. Two losses in a row lower it at level 25
    // and three at level 26; it stays between 1 and 3 there. The streak is positive for wins and
    // negative for losses, so "WLWLLW" ends at 1.
    const struct {
        int level, difficulty;
        std::string results, difficulties;
        int streak;
    } cases[] = {
        {1, 0, "WWWWWWWW", "00000001", 8}, {7, 1, "WWWWWW", "122333", 6},  {25, 3, "LLLLLL", "322111", -6},
        {26, 3, "LLLLLL", "332221", -6},   {10, 2, "WLWLLW", "222211", 1}, {5, 2, "LL", "22", -2},
    };
    for (const auto& c : cases) {
        User user({.currentLevelId = c.level, .gameDifficulty = c.difficulty});
        std::string difficulties;
        for (const char result : c.results) {
            Finish(user, result == 'W');
            difficulties += std::to_string(user.GetCurrentGameDifficulty());
        }
        EXPECT_EQ(difficulties, c.difficulties) << "from level " << c.level;
        EXPECT_EQ(user.GetCurrentGameResult(), c.streak);
    }
}

// The first win returns the heart spent, back to 5. After the loss the second heart is gone for
// good, so the next win leaves 4.
TEST_F(LevelProgress, AWinGivesTheHeartBackAndALossForfeitsIt) {
    User user;
    user.DecrementCountHearts(1, true);
    Finish(user, true);
    EXPECT_EQ(user.GetCountHearts(), 5);
    user.DecrementCountHearts(1, true);
    Finish(user, false);
    Finish(user, true);
    EXPECT_EQ(user.GetCountHearts(), 4);
}

// The streak of 4 becomes -1 and not -2, and the win reported without a start does not change it.
TEST_F(LevelProgress, ALevelRunningWhenTheGameWasKilledIsLostOnce) {
    const auto user = Start({.levelStarted = true, .gameResult = 4});
    user->LevelFailed();
    user->LevelPassed();
    EXPECT_EQ(user->GetCurrentGameResult(), -1);
    EXPECT_FALSE(Saved().levelStarted);
}

TEST_F(LevelProgress, LateLevelsRepeatUntilNewOnesArrive) {
    // These settings are shared by the whole program; the fixture loads them again when it is
    // destroyed.
    GameSettings& settings = GameSettings::Instance();
    settings.MaxCountLevel = 5;
    settings.StartLevelToRepeat = 3;
    User user;
    user.SetLevelId(4, false);
    for (const int file : {5, 3, 4, 5, 3}) {
        Finish(user, true);
        EXPECT_EQ(user.GetCurrentLevelXml(), file);
    }
    // Files 3 to 5 were repeating. With 8 available the next win goes to 6, the first file not yet
    // played, while the level number simply counts on to 10.
    settings.MaxCountLevel = 8;
    Finish(user, true);
    EXPECT_EQ(user.GetCurrentLevelXml(), 6);
    EXPECT_EQ(user.GetCurrentLevelId(), 10);
}

}  // namespace
}  // namespace state
