/*
 * Plays through the season pass on the home screen: opening links, taking free and paid prizes,
 * buying the gold pass, and the season's end. A test first changes `profile`, then calls
 * OpenPass(), which starts the game from it and waits for the dialog, so later changes to
 * `profile` would come too late. After that it taps controls and compares the marks on the links
 * with what the player and the season hold. Restarts show that a result was saved, and double taps
 * that a prize is not granted twice.
 */
#include "dialogs/pass/BattlePasDialog.h"
#include "play/mainboard/HomeFixture.h"
#include "support/Services.h"

namespace {

using namespace engine;
using level::TypeBooster;
using testing::ElementsAre;
using ui::TypeDialog;

class SeasonPassTest : public support::HomeFixture {
protected:
    SeasonPassTest() {
        profile.battlePas = {.isActive = true, .sid = 12345, .remainingActiveTime = 900'000, .currentChainLink = 1};
    }

    void OpenPass(const std::vector<std::string>& unseen = {}) {
        StartAtHome(25, unseen);
        // An expired season opens its dialog without a tap, so the button is used just while time
        // remains.
        if (profile.battlePas.remainingActiveTime > 0) TapControl("BattlePasButton");
        WaitForDialog(TypeDialog::BattlePas);
        Wait(1);
    }
    void TapTwice(std::string_view control) {
        // Looked up once, before the first tap, so that the second lands on the same spot even if
        // the control has changed or gone by then.
        const Vec2 point = harness::FindControl(control).value().point;
        Tap(point);
        Tap(point);
        Wait(1);
    }

    static state::BattlePas& Season() { return User().BattlePas(); }
    // Marks are shown and hidden by their scale, so the node exists either way and counts as shown
    // once it has grown to full size.
    static bool Shows(std::string_view mark) { return harness::FindNode(mark)->LocalScale().x > 0.99f; }
};

TEST_F(SeasonPassTest, KeysOpenLinksAndAPrizeIsTakenOnce) {
    // Reaching link 6 from link 1 takes 200 points, which leaves 5 of the 70 that link 7 needs.
    profile.battlePas.progress = 205;
    OpenPass();
    EXPECT_EQ(Season().GetCurrentChainLinkId(), 6);
    EXPECT_EQ(TextOf("NextLink"), "7");
    EXPECT_EQ(TextOf("Progress/Bar/Label"), "5/70");
    EXPECT_TRUE(Shows("Link6/Free/Take") && Shows("Link6/Paid/Lock"));
    EXPECT_FALSE(Shows("Link7/Free/Take"));
    // Link 20 is far from the current one, and its contents stay inactive.
    EXPECT_FALSE(harness::FindNode("Link20/Root")->IsActive());
    Shot("season-pass");

    TapTwice("Link6/Free");
    // Two grants would come to 1200 seconds, far outside the tolerance; the 5 cover the time that
    // has passed.
    EXPECT_NEAR(User().GetUnlimitedHeartsTime(), 600, 5);
    EXPECT_TRUE(Shows("Link6/Free/Check"));
    EXPECT_FALSE(Shows("Link6/Free/Take"));

    // Counted after the prize of link 6 was taken, so the same number after the restart proves
    // that the taking was saved.
    const auto available = Season().GetAvailablePrizeData().size();
    // Link 7 is still locked. Two taps must leave a single bubble, which goes by itself, and must
    // not use up the prize.
    TapTwice("Link7/Free");
    const Node& bubbles = *harness::FindNode("Link7/Free/Bubble");
    EXPECT_EQ(bubbles.Children().size(), 1u);
    Wait(1);
    EXPECT_TRUE(bubbles.Children().empty());
    // The chain counts from zero, so index 6 is link 7.
    EXPECT_FALSE(Season().GetChain()[6]->PrizeData().front()->IsConsume());

    Close(TypeDialog::BattlePas);
    Restart();
    EXPECT_EQ(Season().GetAvailablePrizeData().size(), available);
}

TEST_F(SeasonPassTest, TheGoldPassOpensThePaidPrizesAndIsNotSoldAgain) {
    profile.battlePas.currentChainLink = 2;
    OpenPass();
    // The dialog is already open, and the list checked below shows that a second one was not
    // added.
    mainboard::TheBoard().OpenBattlePasDialog(0, {});
    // Still locked without the gold pass. The balance of 5000 after the purchase also shows that
    // these taps gave nothing.
    TapTwice("Link2/Paid");
    static_cast<dialogs::BattlePasDialog&>(*Dialogs().Dialogs().front()).OpenBuyDialog();
    EXPECT_THAT(OpenDialogs(), ElementsAre(TypeDialog::BattlePas, TypeDialog::BattlePasBuy));
    TapControl("BattlePasBuy/Real");
    support::CancelPurchase(*this);
    Wait(1);
    EXPECT_FALSE(Season().IsGoldPassWasPurchased());

    TapControl("BattlePasBuy/Real");
    support::ConfirmPurchase(*this);
    Wait(2);
    EXPECT_THAT(OpenDialogs(), ElementsAre(TypeDialog::BattlePas));
    EXPECT_EQ(User().GetCountCoins(), 5000);
    EXPECT_EQ(User().GetMaxCountHearts(), 6);
    // The paid prize of link 1 is already taken, while that of link 2 waits for a tap, which adds
    // its 200 coins.
    EXPECT_TRUE(Shows("Link1/Paid/Check") && Shows("Link2/Paid/Take"));
    TapTwice("Link2/Paid");
    EXPECT_EQ(User().GetCountCoins(), 5200);

    // Once owned, the pass must not be on sale in the main dialog or in the one about it.
    EXPECT_FALSE(CanTap("Activate/Real"));
    TapControl("About");
    Wait(2);
    EXPECT_EQ(TextOf("Owned/Label"), "Gold Pass is active!");
    EXPECT_FALSE(CanTap("Real"));
}

TEST_F(SeasonPassTest, TheGoldPassIsGrantedEvenIfItsDialogHasGoneAndOneOpenedSinceStopsSellingIt) {
    OpenPass();
    Drive("store slow 22");
    TapControl("About");
    Wait(1);
    TapControl("BattlePasAbout/Real");
    support::ConfirmPurchase(*this);
    // The waiting dialog closes before the slow store has finished. That leaves time to close the
    // dialog that began the purchase and open another that sells the same pass.
    ASSERT_TRUE(WaitUntil([] { return !IsOpen(TypeDialog::Wait); }));
    Close(TypeDialog::BattlePasAbout, "BattlePasAbout/Close");
    TapControl("Activate/Real");
    WaitForDialog(TypeDialog::BattlePasBuy);

    ASSERT_TRUE(WaitUntil([] { return User().IsPayer(); }));
    Wait(1);
    // The dialog opened in the meantime has to close itself when the purchase arrives, or the pass
    // could be bought twice.
    EXPECT_THAT(OpenDialogs(), ElementsAre(TypeDialog::BattlePas));
    Restart();
    EXPECT_TRUE(Season().IsGoldPassWasPurchased());
}

TEST_F(SeasonPassTest, ItCanBeClosedWhenItOpenedOverAnotherDialog) {
    StartAtHome(25);
    Dialogs().OpenInfoDialog("Notice", "It came first");
    // Opened from code, because the notice already lies over the board. The pass must take the
    // taps while it is on top and leave the notice open when closed.
    mainboard::TheBoard().OpenBattlePasDialog(0, {});
    Wait(3);
    TapControl("BattlePas/Close");
    Wait(2);
    EXPECT_THAT(OpenDialogs(), ElementsAre(TypeDialog::Info));
}

TEST_F(SeasonPassTest, TheGrandPrizeNeedsNoGoldPass) {
    profile.battlePas.currentChainLink = 29;
    // These 70 points complete the step from link 29 to link 30, where the grand prize is.
    profile.battlePas.progress = 70;
    OpenPass();
    TapTwice("Link30/Main");
    EXPECT_EQ(User().GetCountCoins(), 1000);
    EXPECT_EQ(User().GetCountBooster(TypeBooster::Bomb), 5);
    EXPECT_TRUE(Shows("Link30/Check"));
}

TEST_F(SeasonPassTest, AnExpiredSeasonHandsOverWhatIsLeftAndEnds) {
    profile.battlePas.remainingActiveTime = 0;
    profile.battlePas.progress = 20;
    OpenPass();
    // Closing the dialog hands over the free prizes that were earned but not taken: the bomb and
    // 600 seconds of unlimited hearts, less the time that has passed.
    Close(TypeDialog::BattlePas);
    EXPECT_EQ(User().GetCountBooster(TypeBooster::Bomb), 1);
    EXPECT_GT(User().GetUnlimitedHeartsTime(), 590);
    EXPECT_EQ(User().GetCountCoins(), 0) << "paid prizes need the gold pass";
    EXPECT_FALSE(Season().IsActive());
    Wait(1);
    EXPECT_FALSE(CanTap("BattlePasButton"));
}

TEST_F(SeasonPassTest, LinksOpenOnlyAfterTheFirstPrizeTutorial) {
    profile.battlePas.progress = 200;
    // The points would be enough for link 6, but while the tutorial is unseen the season has to
    // stay at link 1.
    OpenPass({"take_first_battle_pas"});
    Wait(3);
    EXPECT_EQ(Season().GetCurrentChainLinkId(), 1);
    const Vec2 prize = harness::FindNode("Link1/Free")->Position();
    // The tap that follows uses the position read before the drag, so it reaches the prize only if
    // the list has not scrolled.
    Drag(prize, prize + Vec2(0, 500));
    Wait(1);
    Tap(prize);
    Wait(4);
    EXPECT_EQ(User().GetCountBooster(TypeBooster::Bomb), 1);

    // A tap away from the prize ends the tutorial, and only then do the waiting points open the
    // links up to 6.
    Tap({0, -800});
    EXPECT_TRUE(WaitUntil([] { return Season().GetCurrentChainLinkId() == 6; }, 5));
}

}  // namespace
