/*
 * Checks the clocks kept in a player's profile: heart regeneration, the season's remaining time,
 * the free spin, unlimited hearts and the difficulty reset. Time reaches them in two ways, as
 * frames while the game is played and as one lump for an absence, and the tests pin down how each
 * is counted and rounded off at the limits.
 */
#include "engine/Engine.h"
#include "state/ProfileFixture.h"

namespace state {
namespace {

using ProfileTimers = ProfileFixture;

TEST_F(ProfileTimers, HeartsRegenerateWhileAwayAndCarryTheRemainder) {
    // With 3 hearts and 1000 s on the timer, 2800 s away give one heart after 1000 and another
    // after 1800, which fills up and stops the timer; at 2799 s the second is still 1 s off. Gold
    // allows more than 5 hearts, so there the timer goes on. An absence below zero changes
    // nothing.
    const struct {
        int hearts;
        double timer;
        bool gold;
        double away;
        int heartsAfter;
        double timerAfter;
    } cases[] = {
        {3, 1000, false, 2800, 5, 0}, {3, 1000, false, 2799, 4, 1},   {3, 1000, false, 100000, 5, 0},
        {4, 500, true, 600, 5, 1700}, {2, 0, false, 9000, 2, 0},      {0, 0, false, 1800, 1, 1800},
        {8, 700, false, 10, 8, 0},    {3, 1000, false, -50, 3, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hearts << " hearts, " << c.away << " s away");
        const auto user = Start({.currentLevelId = 20,
                                 .hearts = c.hearts,
                                 .timeToRegenerateHeart = c.timer,
                                 .battlePas = {.isActive = true, .goldPassWasPurchased = c.gold}},
                                c.away);
        EXPECT_EQ(Saved().hearts, c.heartsAfter);
        EXPECT_EQ(Saved().timeToRegenerateHeart, c.timerAfter);
    }
}

TEST_F(ProfileTimers, TheHeartTimerRunsOnlyBelowTheMaximum) {
    User user;
    user.IncrementCountHearts(1, true);
    user.DecrementCountHearts(1, true);
    EXPECT_EQ(user.GetTimeToRegenerateHeart(), 0);
    user.DecrementCountHearts(1, true);
    Play(user, 300);
    // Losing another heart must not restart a running timer, so the 300 s already waited still
    // count: 1800 - 300 = 1500.
    user.DecrementCountHearts(1, true);
    EXPECT_EQ(user.GetTimeToRegenerateHeart(), 1500);
    user.SetCountHearts(5);
    EXPECT_EQ(user.GetTimeToRegenerateHeart(), 0);
    // Gold raises the maximum, so 5 hearts are no longer full and the timer starts afresh.
    user.BattlePas().OnBuyGoldPas();
    EXPECT_EQ(user.GetTimeToRegenerateHeart(), 1800);
}

TEST_F(ProfileTimers, FramesRunDownEvenAFortnight) {
    const auto user = Start({.currentLevelId = 20});
    // A float near 1,209,600 moves in steps of 0.125, so taking off 1/60 would round away to
    // nothing; the remaining time has to be held in double for these 10 seconds to show.
    for (int frame = 0; frame < 600; ++frame) Play(*user, 1.f / 60);
    EXPECT_FALSE(user->IsDirty());
    user->Save(false);
    EXPECT_NEAR(Saved().battlePas.remainingActiveTime, 1'209'600 - 10, 0.001);
}

TEST_F(ProfileTimers, AHitchCountsAsOneSecond) {
    Engine engine;
    User user({.roulette = {100}});
    engine.Frame(5);
    user.OnUpdate();
    EXPECT_EQ(user.Roulette().GetTimeUntilFreeSpin(), 99);
}

TEST_F(ProfileTimers, ARewardOfUnlimitedHeartsCountsUp) {
    Engine engine;
    User user({.unlimitedHeartsTime = 100});
    // The 900 s are added over half a second, 450 per quarter, rather than at once.
    user.ApplyReward({TypeReward::UnlimitedHearts, 900.f}, true);
    EXPECT_EQ(user.GetUnlimitedHeartsTime(), 100);
    engine.Frame(0.25f);
    EXPECT_EQ(user.GetUnlimitedHeartsTime(), 550);
    engine.Frame(0.25f);
    EXPECT_EQ(user.GetUnlimitedHeartsTime(), 1000);
}

TEST_F(ProfileTimers, AnAbsenceCountsOnceWhetherTheGameReturnsOrIsClosed) {
    const auto user = Start({.currentLevelId = 20, .gameDifficulty = 3, .roulette = {86400}});
    platform.clock->Advance(50);
    // Focus had not been lost, so the 50 s before this call are no absence.
    user->OnApplicationFocus(true);
    EXPECT_EQ(user->Roulette().GetTimeUntilFreeSpin(), 86400);

    user->OnApplicationFocus(false);
    platform.clock->Advance(10000);
    // Saving in the middle of an absence must neither lose nor double it: the 10000 s before and
    // the 4400 s after add up to 14400, and 86400 - 14400 = 72000 both for the restarted user and
    // for this one.
    user->Save(false);
    platform.clock->Advance(4400);

    const auto restarted = User::Load();
    restarted->Init();
    EXPECT_EQ(restarted->Roulette().GetTimeUntilFreeSpin(), 72000);

    user->OnApplicationFocus(true);
    EXPECT_EQ(user->Roulette().GetTimeUntilFreeSpin(), 72000);
    EXPECT_EQ(user->GetCurrentGameDifficulty(), 1);
}

TEST_F(ProfileTimers, FourHoursAwayResetTheDifficulty) {
    const ProfileData hard{.currentLevelId = 20, .gameDifficulty = 3};
    EXPECT_EQ(Start(hard, 14399)->GetCurrentGameDifficulty(), 3);
    EXPECT_EQ(Start(hard, 14400)->GetCurrentGameDifficulty(), 1);
    // The same four hours spent playing are no absence, so the difficulty stays.
    User playing(hard);
    Play(playing, 14400);
    EXPECT_EQ(playing.GetCurrentGameDifficulty(), 3);
}

}  // namespace
}  // namespace state
