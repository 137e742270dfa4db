/*
 * Checks what opens by itself when the player arrives at the home screen or returns to it: dialogs
 * that are due, tutorials, conversations and the move to a new location. The tests make things due
 * through the profile before the start, or through the user afterwards, and then come back to have
 * them looked at again. Dialogs appear one after another, so closing one is what brings up the
 * next. Restarting the game shows what had been saved by then.
 */
#include "dialogs/tutorial/TutorialController.h"
#include "farm/Farm.h"
#include "farm/locations/Location.h"
#include "frame/MainScene.h"
#include "harness/Inspection.h"
#include "harness/Profiles.h"
#include "play/mainboard/HomeFixture.h"
#include "state/farm/FarmSettings.h"
#include "support/Services.h"

namespace {

using namespace mainboard;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::TypeDialog;

class ReturnChecksTest : public support::HomeFixture {
protected:
    // Switches the board off and on directly, which runs the checks of a return without playing a
    // level.
    void ComeBack() {
        TheBoard().OnDisableBoard(false);
        TheBoard().OnEnableBoard(false, 0);
    }
    // Marks the objects as built in the user's data alone; the completed location is noticed at
    // the next return.
    static void BuildEverything() {
        for (const auto& object : farm::CurrentLocation()->LocationSettings->GetLocationObjectsSettings()) {
            User().WasAddLocationObject(User().GetCurrentFarmId(), User().GetCurrentLocationId(), object->GetName());
        }
    }
    // Summing the kinds lets the tests compare how much was paid without fixing which boosters
    // they were.
    static int CountBoosters() {
        const state::ProfileData& data = User().Data();
        return data.undoCount + data.boomerangCount + data.shuffleCount + data.bombCount + data.addSlotCount;
    }
};

TEST_F(ReturnChecksTest, WhatIsDueOpensOneAtATimeAndPlayIsRefusedInBetween) {
    PrepareProfile(10, {"game_rating"});
    profile.roulette.wasTheFirstShow = false;
    profile.eventOffers.showHistory.clear();
    profile.starChest.countStar = 20;
    // The start below makes this the tenth launch, when the rating is due.
    profile.countGameLaunches = 9;
    StartAtHome();
    const Vec2 play = harness::FindNode("SafeArea/Play")->Position();
    EXPECT_FALSE(harness::FindNode("RouletteButton"));

    for (const TypeDialog type :
         {TypeDialog::Roulette, TypeDialog::EventOffer, TypeDialog::StarChest, TypeDialog::Rate}) {
        ASSERT_THAT(OpenDialogs(), ElementsAre(type));
        // Roulette opens at the start with nothing before it, so there is no gap to test. In the
        // gaps before the others a tap on Play must be refused, as a level would start under the
        // coming dialog.
        if (type != TypeDialog::Roulette) {
            Wait(0.7f);  // the last one has gone, and this one has yet to show
            Tap(play);
            ASSERT_TRUE(TheBoard().IsEnable);
        }
        if (type == TypeDialog::StarChest) Wait(5);
        Close(type, type == TypeDialog::StarChest ? "Take" : "Close");
    }
    Wait(1);
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_TRUE(CanTap("RouletteButton"));
    EXPECT_TRUE(CanTap("Beginner"));
    // The refused taps have cost no heart. With nothing left to open, the same tap now starts the
    // level.
    EXPECT_EQ(User().GetCountHearts(), 5);
    Tap(play);
    EXPECT_TRUE(Board().IsEnable);
}

TEST_F(ReturnChecksTest, TheStarChestPaysOnceEvenWhenTheGameIsQuitOverItsDialog) {
    profile.starChest.countStar = 25;
    StartAtHome(5);
    ASSERT_THAT(OpenDialogs(), ElementsAre(TypeDialog::StarChest));
    // Quitting over the open dialog must not lose the reward or bring it back. The boosters are
    // already in the profile, and the label reads 0/20, so the 5 stars above 20 are not carried
    // over.
    Restart();
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_EQ(TextOf("StarChestButton/Label"), "0/20");
    const int paid = CountBoosters();
    EXPECT_GT(paid, 0);

    User().StarChest().IncrementCountStars(20, true);
    ComeBack();
    Wait(6);
    Close(TypeDialog::StarChest, "Take");
    Wait(4);
    // One more payment of the same size: taking the second chest must not pay on top of what was
    // credited when it opened.
    EXPECT_EQ(CountBoosters(), 2 * paid);
}

TEST_F(ReturnChecksTest, TheRatingIsAskedForOnEveryTenthLaunchAndFiveTimesAtMost) {
    PrepareProfile(4, {"game_rating"});
    StartAtHome();
    // Removes whatever has opened, so the next question starts from an empty screen.
    const auto asks = [this] {
        ComeBack();
        const bool isOpen = IsOpen(TypeDialog::Rate);
        Dialogs().RemoveAllDialogs();
        return isOpen;
    };
    EXPECT_FALSE(asks());
    while (User().GetCountGameLaunches() < 20) User().IncrementCountGameLaunches();
    User().SetLevelId(3, true);
    EXPECT_FALSE(asks());
    User().SetLevelId(4, true);
    // From here the launch count and the level both allow the question, so the flag alone holds it
    // back.
    User().SetFlag("game_rating", 2);
    EXPECT_FALSE(asks());
    User().ClearFlag("game_rating");
    // The count stays at 20 throughout, so the sixth refusal comes from the limit of five showings
    // and not from the launches.
    for (int showing = 1; showing <= 6; ++showing) EXPECT_EQ(asks(), showing <= 5) << showing;
}

TEST_F(ReturnChecksTest, AnExpiredOfferAndSeasonGetALastCall) {
    PrepareProfile(20);
    // Still active but with no time left, like the offer below, so each is shown a last time, one
    // after the other.
    profile.battlePas = {.isActive = true, .sid = 500, .remainingActiveTime = 0};
    state::EventOffer& offer = profile.eventOffers.eventOffers.emplace_back();
    offer.sku = state::EventOffers::beginer_pack_sku;
    offer.wasTheFirstShow = true;
    StartAtHome();
    EXPECT_THAT(OpenDialogs(), ElementsAre(TypeDialog::EventOffer));
    Close(TypeDialog::EventOffer);
    EXPECT_THAT(OpenDialogs(), ElementsAre(TypeDialog::BattlePas));
}

TEST_F(ReturnChecksTest, TheLastLocationIsCelebratedAndFollowedByComingSoonOnlyOnce) {
    // Farm 2, location 2 is the last place, so completing it leads nowhere further and the user
    // must still be there at the end.
    profile.currentFarmId = profile.currentLocationId = 2;
    StartAtHome(5);
    BuildEverything();
    ComeBack();
    EXPECT_THAT(OpenDialogs(), ElementsAre(TypeDialog::LocationComplete));
    // The reward is in the profile while the dialog is still open, before it is taken.
    EXPECT_GT(CountBoosters(), 0);
    Wait(6);
    Close(TypeDialog::LocationComplete, "Take");
    EXPECT_THAT(OpenDialogs(), ElementsAre(TypeDialog::ComingSoon));
    Restart();
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_TRUE(User().IsCurrentLocation(2, 2));
}

TEST_F(ReturnChecksTest, ACompletedLocationIsLeftAndTheInterfaceReturnsAfterTheArrivalWithADialogQueuedBehindIt) {
    // With location 1 already marked as completed, the start moves the player on to location 2,
    // whose arrival conversation has not been seen.
    harness::SetFlag(profile, state::User::LocationFlag(1, 1, state::User::CompletedMark));
    profile.starChest.countStar = 20;
    StartAtHome(5, {"arrival_1_2"});
    EXPECT_EQ(farm::CurrentLocation()->LocationSettings->Id(), 2);
    const Node &bar = *harness::FindNode("Navigation"), &counters = *harness::FindNode("MainScreen/Top");
    WaitForDialog(TypeDialog::PersonsDialog);
    Wait(0.5f);
    EXPECT_FALSE(bar.IsActive() || counters.IsActive());

    SkipConversation();
    Wait(0.5f);
    // The chest opens as soon as the conversation ends. The bar and the counters must return all
    // the same, although the screen is never free of dialogs in between.
    EXPECT_THAT(OpenDialogs(), ElementsAre(TypeDialog::StarChest));
    EXPECT_TRUE(bar.IsActive() && counters.IsActive());
}

TEST_F(ReturnChecksTest, TheConversationAboutTheDogEndsWithAGift) {
    StartAtHome(3);
    TheBoard().OpenPersonsDialog("03_got_dog", 0);
    SkipConversation();
    WaitForDialog(TypeDialog::SpecialRewards);
    // The gift is credited by the time its dialog opens. The unlimited time is already running,
    // hence the tolerance.
    EXPECT_EQ(User().GetCountCoins(), 300);
    EXPECT_EQ(User().Data().undoCount, 2);
    EXPECT_NEAR(User().Data().unlimitedHeartsTime, 900, 10);
}

TEST_F(ReturnChecksTest, TheFirstBuildingLessonWaitsUntilItCanBeFinished) {
    PrepareProfile(2, {"first_build"});
    StartAtHome();
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    // Building costs a star, and without one the lesson would leave the player stuck, so it
    // appears only after this.
    User().IncrementCountStart(1, true);
    ComeBack();
    Wait(2);
    EXPECT_EQ(Tutorial(), "first_build");
    EXPECT_FALSE(harness::FindNode("SafeArea/Right")->IsActive());
}

TEST_F(ReturnChecksTest, AQueuedTutorialWhoseButtonHasGoneIsDropped) {
    PrepareProfile(25, {"open_battle_pas", "open_money_box"});
    profile.roulette.wasTheFirstShow = false;
    StartAtHome();
    // The roulette is open and the first tutorial is waiting behind it. Removing the season now
    // takes away the button that this tutorial points to.
    ASSERT_EQ(Dialogs().GetCountDialogs(), 2);
    User().BattlePas().Remove();
    Close(TypeDialog::Roulette);
    EXPECT_EQ(Tutorial(), "open_money_box");
    // A dropped tutorial must not count as seen, so that it can still be shown for a later season.
    EXPECT_FALSE(User().IsHaveFlag("open_battle_pas"));
}

TEST_F(ReturnChecksTest, APurchaseInTheStoreDoesNotSetOffATutorialOfTheHomeScreen) {
    StartAtHome(25);
    // Cleared after the start, so the checks on arrival have already passed. The tutorial is due
    // from now on, but must wait for a real return and not follow the purchase.
    User().ClearFlag("open_money_box");
    GoTo("Store");
    TapControl("StoreScreen/Real");
    support::ConfirmPurchase(*this);
    Wait(2);
    EXPECT_TRUE(User().IsPayer());
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    ComeBack();
    EXPECT_EQ(Tutorial(), "open_money_box");
}

TEST_F(ReturnChecksTest, WithoutALocationNothingIsDueAndALevelStillStarts) {
    StartAtHome(5);
    // With the location destroyed, the arrival conversation and the 50 stars would both make
    // something due, yet the checks must pass over them without touching the missing node.
    farm::CurrentLocation()->GetNode().DestroyNow();
    User().ClearFlag("01_arrival");
    User().IncrementCountStart(50, true);
    ComeBack();
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    TapControl("Play");
    EXPECT_TRUE(Board().IsEnable);
    EXPECT_TRUE(User().WasLevelStartedWithoutAccessibleBuilding());
}

}  // namespace
