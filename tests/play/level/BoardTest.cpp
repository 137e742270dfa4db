
/*
 * Plays whole levels by taps and checks what the board, the deck, the player's profile and the
 * reported events hold afterwards. Values in profile and options are set before the level starts,
 * and the test then acts through the helpers of BoardFixture. Reading the events of a sink also
 * uses them up, so a bare call to Events marks the point from which the next one counts. Waits
 * between steps matter, because several checks look at a moment in the middle of an animation.
 */
#include "engine/resources/Resources.h"
#include "play/level/BoardFixture.h"
#include "services/analytics/AppsflyerProvider.h"
#include "support/AssetOverlay.h"

namespace level {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::IsSupersetOf;

class BoardTest : public BoardFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so every test starts with its own
    // overlay. Only the test of the unplayable part writes to it.
    support::AssetOverlay assets;
};

TEST_F(BoardTest, AWinGrantsItsRewardsAndTheHeartBeforeItsDialogShows) {
    Play(12);
    Shot("level-12");
    EXPECT_EQ(TextOf("LevelLabel"), "Level 12");
    // The level in play has taken a heart. The win below gives it back, from 4 to 5.
    EXPECT_EQ(User().GetCountHearts(), 4);
    const int chips = static_cast<int>(Board().ChipObjects.size());

    support::WinLevel(*this);
    // Read before the dialog is awaited, so the rewards may not depend on the dialog being opened
    // or answered. The coins are 30 plus one for each chip that lay on the board at the start.
    EXPECT_EQ(User().GetCurrentLevelId(), 13);
    EXPECT_EQ(User().GetCountHearts(), 5);
    EXPECT_EQ(User().GetCountCoins(), 30 + chips);
    EXPECT_EQ(User().GetCountStar(), 1);
    EXPECT_EQ(User().StarChest().GetCountStars(), 1);
    EXPECT_THAT(Events("attribution"), IsSupersetOf({"g_start_level", "g_finish_level"}));
    WaitForDialog(TypeDialog::Win);
    EXPECT_THAT(Board().Deck->GetChips(false), IsEmpty());
}

TEST_F(BoardTest, EqualChipsGatherAndThreeOfThemBurst) {
    Play(12);
    TapAs({"red_1", "blue_1", "red_1"});
    Wait(1);
    // The second red_1 was tapped last but stands beside the first, and blue_1 has moved one place
    // to the right.
    EXPECT_THAT(DeckNames(), ElementsAre("red_1", "red_1", "blue_1"));
    const ChipViews deck = Board().Deck->GetChips(false);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const Node* slot = harness::FindNode("Deck/Slot" + std::to_string(i + 1));
        EXPECT_NEAR(deck[i]->GetNode().Position().x, slot->Position().x, 0.5f);
    }

    TapAs({"red_1"});
    for (int frame = 0; frame < 12; ++frame) {
        Shot("match-" + std::to_string(10 + frame));
        // Seven waits of 0.07 seconds have passed here, about half a second after the tap. The
        // coin text has to be visible at that moment, with the coin over the middle slot of the
        // three that burst.
        if (frame == 7) {
            EXPECT_THAT(Texts(), Contains("+3"));
            EXPECT_NEAR(harness::FindNode("Deck/CollectedCoin")->Position().x,
                        harness::FindNode("Deck/Slot2")->Position().x, 0.5f);
        }
        Wait(0.07f);
    }
    // Four chips were tapped and three burst, so only blue_1 is left.
    EXPECT_EQ(Board().Deck->GetChips(false).size(), 1u);
    EXPECT_EQ(Board().GameProgress.CollectedCountCoinsInLevel, 3);
    EXPECT_THAT(Events("sound"), Contains("making_pair"));
    ExpectBoardInOrder();
}

TEST_F(BoardTest, ACoveredChipOnlyShakes) {
    Play(12);
    // Drops the sounds made so far, so that the count at the end holds only those of the taps
    // below.
    Events("sound");
    int taps = 0;
    // Walks a copy of the list, so the loop does not depend on the board leaving its own list
    // alone while it is tapped.
    for (const auto& chip : ChipViews(Board().ChipObjects)) {
        const Vec2 corner = chip->GetNode().ToWorld({-45, -60});
        // Rules out a corner within 130 units of a free chip's centre. Such a tap could reach the
        // free chip and move it to the deck instead of shaking the covered one.
        const auto isOnTop = [&](const auto& other) {
            return !other->Info().IsLocked && glm::distance(other->GetNode().Position(), corner) < 130;
        };
        if (!chip->Info().IsLocked || std::ranges::any_of(Board().ChipObjects, isOnTop)) continue;
        Tap(corner);
        Wait(0.5f);
        ++taps;
    }
    // Without this the test would pass even if no covered chip had a corner to tap.
    ASSERT_GT(taps, 0);
    EXPECT_THAT(Events("sound"), testing::SizeIs(taps));
    EXPECT_THAT(DeckNames(), IsEmpty());
}

TEST_F(BoardTest, AFullDeckLosesAtOnceAndAContinuePutsThreeChipsBack) {
    profile.countCoins = 1000;
    Play(15);
    support::LoseLevel(*this);
    EXPECT_TRUE(Board().Deck->IsInWarningState());
    EXPECT_THAT(Events("attribution"), Contains("g_fail_level"));
    const std::size_t onBoard = Board().ChipObjects.size();
    // The deck is already full but the lose dialog is not yet awaited. A free chip tapped in this
    // gap must stay on the board.
    support::TapChip(*this, *Model().GetChipsInMap(true, true).front());
    EXPECT_EQ(Board().ChipObjects.size(), onBoard);
    Wait(1.1f);
    Shot("deck-full");

    WaitForDialog(TypeDialog::Lose);
    Wait(2);
    TapControl("Lose/Continue");
    Wait(4);
    Shot("continued");
    // The full deck held 7 chips. The continue moves 3 back, which leaves 4 in the deck and adds 3
    // to the board count taken before.
    EXPECT_EQ(DeckNames().size(), 4u);
    EXPECT_EQ(Board().ChipObjects.size(), onBoard + 3);
    EXPECT_FALSE(Board().Deck->IsInWarningState());
    ExpectBoardInOrder();
    support::WinLevel(*this);
}

TEST_F(BoardTest, AChipTappedBehindAFlyingTripleStaysInsideTheDeck) {
    profile.addSlotCount = 1;
    Play(15);
    Use("AddSlot");
    // Seven chips with only two alike fill 7 of the 8 slots without a match.
    TapAs({"red_1", "red_1", "red_2", "red_3", "red_4", "blue_1", "blue_2"});
    Wait(1);
    // No wait separates these two taps. The third red_1 completes a triple that is still counted
    // in the deck when blue_3 follows, so 7 + 2 gives 9 chips for a moment in a deck of 8. Once
    // the triple is gone 6 remain, the last of them at the sixth slot, and the level is not lost.
    TapAs({"red_1", "blue_3"});
    ASSERT_EQ(Board().Deck->GetChips(false).size(), 9u);
    Wait(1);
    EXPECT_EQ(DeckNames().size(), 6u);
    EXPECT_NEAR(Board().Deck->GetChips(false).back()->GetNode().Position().x,
                harness::FindNode("Deck/Slot6")->Position().x, 0.5f);
    EXPECT_EQ(CountDialogs(), 0);
}

TEST_F(BoardTest, TheClockRunsFromTheFirstMoveAndNotUnderADialog) {
    Play(16);
    // A reference, so each later check reads the clock as it stands then.
    const float& timeLeft = Board().GameProgress.RemainingTimeToCompleteLevel;
    const float limit = static_cast<float>(Model().GetTimeToCompleteLevel(User().GetCurrentGameDifficulty()));
    Wait(3);
    // After 3 seconds without a move the clock is just one below the limit, so it has not been
    // running.
    EXPECT_EQ(timeLeft, limit - 1);

    support::TapWithoutMatching(*this, 1);
    Wait(2);
    Shot("coin-level");
    TapControl("Hud/Settings");
    Wait(5);
    // Two seconds of play take the clock from limit - 1 to limit - 3. The 5 seconds under the
    // settings dialog take nothing.
    EXPECT_NEAR(timeLeft, limit - 3, 0.3f);

    TapControl("Settings/Close");
    // From limit - 3 this leaves about one second, so no dialog may be open yet and the next one
    // has to be the end of the time.
    Wait(limit - 4);
    EXPECT_EQ(CountDialogs(), 0);
    WaitForDialog(TypeDialog::TimeIsOver);
    EXPECT_EQ(timeLeft, 0);
}

TEST_F(BoardTest, ClearingTheOldDeckIsNoFirstMove) {
    Play(16);
    // Covers both ways of restarting, each with two chips in the deck that have to be cleared
    // away. Their leaving must not set ChipCollectionStarted, which stands for the player's own
    // first move.
    for (const bool smoothly : {false, true}) {
        support::TapWithoutMatching(*this, 2);
        Board().OnRestartBoard(smoothly);
        support::WaitForChips(*this);
        EXPECT_FALSE(Board().GameProgress.ChipCollectionStarted);
        EXPECT_THAT(DeckNames(), IsEmpty());
        ExpectBoardInOrder();
    }
}

TEST_F(BoardTest, ALevelInThreePartsKeepsItsExtraSlotUntilItIsOver) {
    profile.addSlotCount = 1;
    Play(30);
    Use("AddSlot");
    // Clearing the chips of one part leads to the next, while the level number stays 30 and the
    // deck keeps 8 places. Only the win brings it back to 7.
    for (int part = 2; part <= 3; ++part) {
        support::ClearChips(*this);
        support::WaitForChips(*this);
        Shot("part-" + std::to_string(part));
        EXPECT_EQ(User().GetCurrentLevelId(), 30);
        EXPECT_EQ(Board().Deck->GetMaxChipCount(), 8);
        // Counts components rather than nodes, so the sum matches the part only while each node
        // named Lit carries a single component.
        EXPECT_EQ(std::ranges::count_if(harness::FindNode("Hud/Top")->GetAllInChildren<Component>(),
                                        [](const Component* each) {
                                            return each->GetNode().Name() == "Lit" &&
                                                   each->GetNode().LocalScale().x == 1;
                                        }),
                  part);
        ExpectBoardInOrder();
    }
    WinAndContinue();
    EXPECT_EQ(Board().Deck->GetMaxChipCount(), 7);
}

TEST_F(BoardTest, TheLargestFigureFitsBetweenTheBarsBelowANotchAndRestartsLeaveNothingBehind) {
    options.device.safeInset = 50;
    Play(99);
    Shot("level-99");
    // World y grows upwards: the lower edge of the top bar and the upper edge of the bottom bar
    // enclose the room for chips. Sideways it reaches from -540 to 540.
    const float top = harness::FindNode("Hud/Top")->WorldRect().min.y;
    const float bottom = harness::FindNode("Hud/Bottom")->WorldRect().max.y;
    for (const auto& chip : Board().ChipObjects) {
        const Rect rect = chip->GetNode().WorldRect();
        EXPECT_TRUE(rect.max.y < top && rect.min.y > bottom && rect.min.x > -540 && rect.max.x < 540);
    }

    const auto countAfterRestart = [&] {
        support::TapWithoutMatching(*this, 3);
        Board().OnRestartBoard(true);
        support::WaitForChips(*this);
        return Board().GetNode().ComponentsInChildren(true).size();
    };
    // Both counts are taken after the same moves and a restart, so anything that a restart leaves
    // behind makes the second larger.
    EXPECT_EQ(countAfterRestart(), countAfterRestart());
}

TEST_F(BoardTest, OnlyTheFirstLevelsHintAndHideTheBoosters) {
    const auto blinksWithin = [&](float seconds) {
        // The hint shows as a chip that shrinks, and a scale below 0.9 counts as one.
        const auto isPressed = [](const auto& chip) { return chip->GetNode().LocalScale().x < 0.9f; };
        return WaitUntil([&] { return std::ranges::any_of(Board().ChipObjects, isPressed); }, seconds);
    };
    Play(2);
    Shot("level-2");
    EXPECT_TRUE(CanTap("Hud/Settings"));
    EXPECT_FALSE(CanTap("Boosters/Undo"));
    // Together these two place the hint between 2.8 and 3.3 seconds after the wait begins. On
    // level 3 none may come within 6 seconds.
    EXPECT_FALSE(blinksWithin(2.8f));
    EXPECT_TRUE(blinksWithin(0.5f));

    User().SetLevelId(3, true);
    Board().OnRestartBoard(false);
    support::WaitForChips(*this);
    EXPECT_TRUE(CanTap("Boosters/Undo"));
    EXPECT_FALSE(blinksWithin(6));
}

TEST_F(BoardTest, InterstitialsArePaced) {
    profile.hearts = 20;
    Play(14);
    // Leaves the level through the settings, enters it again, and tells whether an ad was
    // announced on the way. An announcement is closed at once so that the level can start.
    const auto startAgain = [&] {
        TapAndWait("Hud/Settings");
        TapControl("Settings/Exit");
        Wait(4);
        TapAndWait("Play");
        const bool offered = Find(TypeDialog::BeforeInterstitial);
        if (offered) TapControl("CloseAd");
        support::WaitForChips(*this);
        return offered;
    };
    EXPECT_EQ(User().GetCounterInterstitial(), 0);

    User().SetLevelId(15, true);
    std::vector<bool> offers;
    for (int i = 0; i < 9; ++i) offers.push_back(startAgain());
    // The fifth start brings an ad and the count begins again, so the next four bring none.
    EXPECT_THAT(offers, ElementsAre(0, 0, 0, 0, 1, 0, 0, 0, 0));

    User().SavePurchase("anything");
    // This is the fifth start since the last ad and would be due for one, but a purchase has been
    // made. The counter stays at the 4 it had reached.
    EXPECT_FALSE(startAgain());
    EXPECT_EQ(User().GetCounterInterstitial(), 4);
}

TEST_F(BoardTest, EveryAttemptIsReportedFromItsStartToItsEnd) {
    // The level's number and its file differ once the levels repeat.
    PrepareProfile(8);
    profile.currentLevelId = 12;
    profile.shuffleCount = 1;
    Start(profile);
    // Drops the events of the start itself, since the list below must match exactly and in order.
    Events("attribution");
    TapControl("Play");
    LoseAndRestart();
    support::WaitForChips(*this);
    Use("Shuffle");
    support::WinLevel(*this);
    // Without stars the continue leads on to the next level instead of to the farm.
    User().SetCountStar(0, false);
    TapControl("Win/Continue");
    support::WaitForChips(*this);

    const auto event = [](const char* name, int level, auto detail) {
        return AllOf(Field(&platform::Activity::name, name),
                     Field(&platform::Activity::params, AllOf(With("level_order", std::to_string(level)), detail)));
    };
    const auto balanceOf = [](int level) {
        return With("balance_id", std::to_string(services::AppsflyerProvider::BalanceId(level)));
    };
    // Three attempts appear in turn. The first is lost: its fail comes first, then the choice to
    // restart, and only then its finish. The second begins from the restart and ends in a win
    // after one booster, and the third has only begun.
    EXPECT_THAT(Activities("attribution"),
                ElementsAre(event("g_start_level", 12, AllOf(With("placement", "main"), balanceOf(12))),
                            event("g_fail_level", 12, With("level_type", "standard")),
                            event("g_second_chance_action", 12, With("action", "restart")),
                            event("g_finish_level", 12, With("result", "fail")),
                            event("g_start_level", 12, With("placement", "restart")),
                            event("booster_used", 12, With("type", "2")),
                            event("g_finish_level", 12, AllOf(With("result", "win"), balanceOf(12))),
                            event("g_start_level", 13, AllOf(With("placement", "win"), balanceOf(13)))));
    EXPECT_THAT(
        Sent("analytics", "progression_end"),
        ElementsAre(With("success", false), AllOf(With("success", true), With("spent.shuffle", std::int64_t{1}))));
    EXPECT_EQ(User().GetCountHearts(), 4) << "Only the lost attempt costs one";
    EXPECT_EQ(Board().GameProgress.LevelXml, 9);
}

TEST_F(BoardTest, AnUnplayableLevelCostsNothing) {
    profile.gameDifficulty = 2;
    Play(12);
    // Forgets the events of the level that did start, so that the check below covers only the one
    // that cannot be loaded.
    Events("attribution");
    Root().PathToForceLoadLevel = "Data/Levels/Level_0";
    Board().OnContinueGame(false);
    Wait(3);
    Resources::Missing.clear();
    EXPECT_FALSE(Board().IsEnable);
    EXPECT_EQ(User().GetCountHearts(), 5);
    EXPECT_THAT(Events("attribution"), IsEmpty());

    // Nor is it taken for a level that was abandoned.
    Restart();
    // The result must read 0 after the relaunch, and Play must still lead into a level.
    EXPECT_EQ(User().GetCurrentGameResult(), 0);
    TapControl("Play");
    support::WaitForChips(*this);
}

TEST_F(BoardTest, AnUnplayablePartCostsNothing) {
    // The tag is never closed, so the second part cannot be parsed. The first part is untouched
    // and loads as usual.
    assets.Write("Data/Levels/Level_10_2.xml", "<level");

    Play(10);
    support::ClearChips(*this);
    Wait(3);
    EXPECT_FALSE(Board().IsEnable);
    // The heart is not lost and the level number does not move on, yet the attempt is still closed
    // in the analytics.
    EXPECT_EQ(User().GetCountHearts(), 5);
    EXPECT_EQ(User().GetCurrentLevelId(), 10);
    EXPECT_THAT(Events("analytics"), Contains("progression_end"));
}

TEST_F(BoardTest, CoinsPayTripleAndKeysFeedTheSeasonPass) {
    Play(31);
    ASSERT_TRUE(User().BattlePas().IsActive());
    TapAs(std::vector<std::string>(3, "coin_1"));
    TapAs(std::vector<std::string>(3, "battle_pas_key"));
    // Three coin chips pay 3 each, which makes 9, and the three keys pay the usual 1 each besides
    // counting as keys.
    EXPECT_EQ(Board().GameProgress.CollectedCountCoinsInLevel, 9 + 3);
    EXPECT_EQ(Board().GameProgress.CollectedBattlePassKeyInLevel, 3);
    EXPECT_EQ(User().BattlePas().GetProgress(), 3);
}

}  // namespace
}  // namespace level
