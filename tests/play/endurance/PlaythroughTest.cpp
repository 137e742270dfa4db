/*
 * Lets the careful player go through long stretches of the game and checks the record it keeps of
 * tutorials, dialogs and waits. One run begins with a new profile. The others start from a
 * prepared one: near the last level, with many greetings due, with a lesson waiting, or without
 * hearts.
 */
#include "frame/MainController.h"
#include "state/User.h"
#include "support/Endurance.h"

namespace {

using namespace support;
using ui::TypeDialog;

using PlaythroughTest = EnduranceTest;

TEST_F(PlaythroughTest, ANewPlayerGetsPastTheLastLevelAndThroughEveryLocation) {
    // The sanitizers are slow, so they get the first levels here and the last ones below.
    const int lastLevel = Setting("ORVANTA_LEVELS", IsSanitized ? 8 : 103);
    Start();
    ASSERT_TRUE(Played(player.PlayToLevel(lastLevel)));
    ASSERT_TRUE(SettlesAtHome());
    EXPECT_EQ(CountStarsEarned(User().Data()), User().GetCurrentLevelId() - 1);
    EXPECT_FALSE(User().IsPayer());
    EXPECT_THAT(player.GetRecord().tutorials,
                testing::IsSupersetOf({"start_level_1", "first_build", "play_second_level", "buying_dog"}));

    // The farms are finished only near the last level, so a shorter run, such as the 8 levels
    // under sanitizers, skips these checks.
    if (lastLevel > 100) {
        for (const auto& [farm, location] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}) {
            EXPECT_TRUE(User().IsLocationWasCompleted(farm, location)) << farm << ", " << location;
        }
        EXPECT_THAT(player.GetRecord().dialogs,
                    testing::IsSupersetOf({TypeDialog::StarChest, TypeDialog::LocationComplete, TypeDialog::BattlePas,
                                           TypeDialog::MoneyBox, TypeDialog::ComingSoon}));
    }
    ExpectSameAfterRestart();
}

TEST_F(PlaythroughTest, APlayerNearTheEndFinishesTheFarmAndPlaysOn) {
    StartAtLevel(99);
    ASSERT_TRUE(Played(player.PlayToLevel(102)));
    ASSERT_TRUE(SettlesAtHome());
    EXPECT_THAT(player.GetRecord().dialogs, testing::Contains(TypeDialog::ComingSoon));
}

TEST_F(PlaythroughTest, APlayerWithEveryGreetingDueAtOnceGetsThroughThem) {
    // The text names no flags, so nothing counts as seen yet and the greetings come together.
    Start(R"({"currentLevelId": 40, "currentLevelXml": 40, "countStar": 3})");
    ASSERT_TRUE(CanPlayOn());
    EXPECT_THAT(player.GetRecord().tutorials, testing::Contains("open_battle_pas"));
}

TEST_F(PlaythroughTest, ALessonThatWaitedBehindAnotherDialogStillHasItsOffer) {
    for (const int level : {2, 3}) {
        Quit();
        // Doubled braces print as single ones and {0} is used twice: level 2 gives
        // {"currentLevelId": 2, "currentLevelXml": 2, "countStar": 1}.
        Start(fmt::format(R"({{"currentLevelId": {0}, "currentLevelXml": {0}, "countStar": 1}})", level));
        ASSERT_TRUE(CanPlayOn());
        EXPECT_EQ(User().GetCountStar(), 1) << "the first star goes into the house, the second is just won";
    }
}

TEST_F(PlaythroughTest, ThePlayerWaitsForHeartsAndSaysWhereItIsStuck) {
    state::ProfileData profile = ProfileAtLevel(5);
    profile.hearts = 0;
    Start(profile);
    ASSERT_TRUE(CanPlayOn());
    EXPECT_EQ(player.GetRecord().waitsForHearts, 1);

    ASSERT_TRUE(SettlesAtHome());
    // Without the Play button no further level can be started, so the player has to give up.
    harness::FindNode("MainScreen/Play")->SetActive(false);
    EXPECT_FALSE(CanPlayOn());
    // The profile began at level 5, and the first CanPlayOn won that level, hence level 6 here.
    EXPECT_THAT(player.Problem(), testing::StartsWith("no progress for 90 s at level 6, on screen 2"));
}

}  // namespace
