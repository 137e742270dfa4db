/*
 * Wins levels and checks the dialog that follows: its rewards, the ways out of it and the
 * multiplier that an ad pays for. Most tests first wait until the reveal is over, note the coins
 * and then compare the balance after the ad. The end of the level is reported to analytics on
 * leaving the dialog, so the tests look for that event after a button or the ad has closed it.
 */
#include "level/dialogs/win/WinDialog.h"

#include "level/deck/Deck.h"
#include "level/dialogs/win/MultiplierGenerator.h"
#include "play/level/BoardFixture.h"

namespace level {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

class WinDialogTest : public BoardFixture {
protected:
    // These helpers look the dialog up anew on each call and may be used only while it is open.
    static WinDialog& Dialog() { return static_cast<WinDialog&>(*Find(TypeDialog::Win)); }
    static MultiplierGenerator& Dial() { return *Dialog().GetNode().GetInChildren<MultiplierGenerator>(); }
    static float ArrowAngle() { return Dial().GetNode().Find("Arrow")->LocalRotation(); }

    void WinAndWaitForTheReveal() {
        support::WinLevel(*this);
        WaitFor(TypeDialog::Win);
        // A failed assertion here leaves this helper but not the calling test, which is how the
        // testing library treats assertions in functions.
        ASSERT_TRUE(WaitUntil([] { return Dialog().AllAnimationsCompleted; }));
        Wait(0.6f);
    }
};

TEST_F(WinDialogTest, AnEarlyWinShowsItsRewardsAndLeadsToTheFarm) {
    StartLevel(2);
    WinAndWaitForTheReveal();
    Shot("win_early");
    EXPECT_EQ(TextOf("Coins/Card/Count"), std::to_string(User().GetCountCoins()));
    EXPECT_FALSE(CanTap("Win/Farm"));
    EXPECT_FALSE(CanTap("Win/Multiply"));
    EXPECT_THAT(Sent("analytics", "progression_end"), IsEmpty());

    TapControl("Win/Continue");
    Wait(0.2f);
    EXPECT_FALSE(CurrentBoard().IsEnable);
    // Coordinates count from the centre of the screen, so a top edge at or below minus half the
    // height means that the whole deck is out of view.
    EXPECT_LE(CurrentBoard().Deck->GetNode().WorldRect().max.y, -options.screen.y / 2) << "It shows over the farm";
    EXPECT_THAT(Sent("analytics", "progression_end"),
                ElementsAre(AllOf(With("success", true), With("earned.star", std::int64_t{1}))));
}

TEST_F(WinDialogTest, ContinueStartsTheNextLevelAndFarmEndsTheRun) {
    profile.countStar = 50;
    StartLevel(12);
    support::WinLevel(*this);

    // An impatient player taps the reveal away.
    ASSERT_TRUE(WaitUntil([] { return Dialog().TakesInput(); }));
    Tap({0, 600});
    Wait(0.4f);
    // Confirms that Continue is tapped before the reveal has run its course, so the counter
    // checked below had to jump to its final value.
    EXPECT_FALSE(Dialog().AllAnimationsCompleted);
    TapControl("Win/Continue");
    Step();
    EXPECT_EQ(TextOf("Coins/Card/Count"), std::to_string(User().GetCountCoins()));
    support::WaitForChips(*this);
    // Going straight on raises this count from 0 to 1, and choosing the farm after the next win
    // sets it back to 0.
    EXPECT_EQ(User().GetCountContinueGame(), 1);
    EXPECT_EQ(CurrentBoard().GameProgress.LevelXml, 13);

    WinAndWaitForTheReveal();
    TapAndWait("Win/Farm");
    EXPECT_FALSE(CurrentBoard().IsEnable);
    EXPECT_EQ(User().GetCountContinueGame(), 0);
}

TEST_F(WinDialogTest, AWatchedAdPaysWhatTheArrowStoppedOn) {
    StartLevel(8);
    WinAndWaitForTheReveal();
    Shot("win");
    const int coins = User().GetCountCoins();
    // Waiting for 2 first means that the wait for 5 ends as the arrow enters that section. Without
    // it the arrow could already be about to leave, and the tap might stop on another multiplier.
    WaitUntil([] { return Dial().GetCurrentMultiplier() == 2; });
    WaitUntil([] { return Dial().GetCurrentMultiplier() == 5; });
    TapControl("Win/Multiply");

    // A quick second tap must not close the dialog under the ad.
    Tap(Dialog().GetNode().Find("Continue")->Position());
    Step();
    ASSERT_TRUE(Find(TypeDialog::Win));
    EXPECT_EQ(TextOf("Win/Reward"), "150");

    support::WatchAd(*this);
    // The coins are credited as soon as the ad ends. The counter takes about a second to catch up,
    // and after another the dialog closes by itself.
    EXPECT_EQ(User().GetCountCoins(), coins + 150);
    Wait(1.1f);
    EXPECT_EQ(TextOf("Coins/Card/Count"), std::to_string(coins + 150));
    Wait(1);
    EXPECT_FALSE(Find(TypeDialog::Win));
    EXPECT_THAT(Sent("analytics", "progression_end"),
                ElementsAre(With("earned.reward_coins_in_win_dialog", std::int64_t{150})));
}

TEST_F(WinDialogTest, AnAdThatIsAbortedOrVanishesPaysNothingAndFreesTheDialog) {
    StartLevel(8);
    WinAndWaitForTheReveal();
    const int coins = User().GetCountCoins();
    // The arrow stands still while an ad is pending, so two different angles 0.2 seconds apart
    // show that the dialog is free again.
    const auto expectSwinging = [this] {
        const float angle = ArrowAngle();
        Wait(0.2f);
        EXPECT_NE(ArrowAngle(), angle);
    };

    TapControl("Win/Multiply");
    support::AbortAd(*this);
    expectSwinging();
    Wait(1);
    TapControl("Win/Multiply");
    // One step lets the tap take effect before the ads vanish, so this covers an ad lost after it
    // was asked for, unlike the abort above.
    Step();
    Drive("ads none");
    Wait(1);
    expectSwinging();

    TapAndWait("Win/Continue");
    EXPECT_FALSE(Find(TypeDialog::Win));
    EXPECT_EQ(User().GetCountCoins(), coins);
}

TEST_F(WinDialogTest, TheRewardOutlivesTheDialog) {
    StartLevel(8);
    WinAndWaitForTheReveal();
    const int coins = User().GetCountCoins();
    TapControl("Win/Multiply");
    Wait(1);
    // Has to be read before the dialogs are removed, since the text goes with them. The payment
    // itself must not depend on the dialog.
    const int reward = std::stoi(TextOf("Win/Reward"));
    Dialogs().RemoveAllDialogs();
    support::WatchAd(*this);
    EXPECT_EQ(User().GetCountCoins(), coins + reward);
}

TEST_F(WinDialogTest, CollectedKeysGetASlotOfTheirOwn) {
    StartLevel(22);
    support::WaitForChips(*this);
    // Counted before the win, while the chips are still in the level. The assertion below makes
    // sure that this level has keys, as without any there would be no slot to check.
    const auto keys = std::ranges::count(CurrentBoard().ChipsController.GetAllChips(true, false), "battle_pas_key",
                                         &ChipInfo::ChipName);
    ASSERT_GT(keys, 0);
    WinAndWaitForTheReveal();
    Shot("win_keys");
    EXPECT_EQ(TextOf("BattlePasKey/Card/Count"), std::to_string(keys));
}

}  // namespace
}  // namespace level
