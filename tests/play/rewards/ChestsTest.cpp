/*
 * Opens the star, location and present chests and checks when their contents reach the profile and
 * when the counters on screen follow. A star chest's unlocked contents are already in the profile
 * while the dialog is open; Take closes it and lets the counters catch up. Tests prepare `profile`
 * first and later measure gains against it.
 */
#include "RewardsFixture.h"
#include "farm/Farm.h"
#include "farm/locations/Location.h"
#include "frame/MainScene.h"
#include "harness/Profiles.h"
#include "mainboard/MainBoard.h"
#include "state/farm/LocationSettings.h"
#include "ui/items/LockRewardItem.h"

namespace {

using ui::TypeDialog;

class ChestsTest : public RewardsFixture {
protected:
    void StartWithAFullStarChest() {
        profile.starChest.countStar = 20;
        StartAtHome(5);
    }

    // `profile` keeps the starting counts while User() is live, so the difference is what was won.
    // Starting with 2 bombs and ending with 3 boosters in all gives 1.
    int BoostersWon() const {
        return CountBoosters() - profile.undoCount - profile.boomerangCount - profile.shuffleCount - profile.bombCount -
               profile.addSlotCount;
    }

    static std::size_t CountItems() {
        return frame::Root().MainScene().GetNode().GetAllInChildren<ui::LockRewardItem>(true).size();
    }
};

TEST_F(ChestsTest, TheStarChestPaysOnceAndKeepsWhatIsLocked) {
    StartWithAFullStarChest();
    const double hearts = User().Data().unlimitedHeartsTime;
    EXPECT_GT(hearts, 590);
    EXPECT_EQ(BoostersWon(), 1);

    TapWhenSettled("StarChest/Take");
    // Data() already holds the new hearts time, but this getter, which stands for the counter,
    // stays at 0 until the heart arrives.
    EXPECT_EQ(User().GetUnlimitedHeartsTime(), 0) << "The counter must wait for the heart to land";
    EXPECT_TRUE(Closes(TypeDialog::StarChest));
    Wait(4);
    // Still one booster: Take neither pays a second time nor hands out the locked item.
    EXPECT_EQ(BoostersWon(), 1);
    // The tolerance of 15 covers the seconds that run off the hearts time in between.
    EXPECT_NEAR(User().GetUnlimitedHeartsTime(), hearts, 15);
    EXPECT_EQ(CountItems(), 0u);
}

TEST_F(ChestsTest, OnlyAWatchedAdUnlocks) {
    StartWithAFullStarChest();
    Drive("ads fail");
    TapWhenSettled("Unlock");
    // The report proves that the tap did ask for an ad, so the unchanged count below is not due to
    // a missed button.
    EXPECT_THAT(Events("attribution"), testing::Contains("video_show"));
    Drive("ads ready");
    TapWhenSettled("Unlock");
    // An ad closed early leaves the item locked and the button in place for the next try.
    support::AbortAd(*this);
    EXPECT_EQ(BoostersWon(), 1);

    TapWhenSettled("Unlock");
    support::WatchAd(*this);
    Wait(1);
    EXPECT_EQ(BoostersWon(), 2);
    EXPECT_FALSE(CanTap("Unlock"));
    Shot("chest_unlocked");

    TapWhenSettled("StarChest/Take");
    Wait(4);
    EXPECT_EQ(BoostersWon(), 2);
}

TEST_F(ChestsTest, TheAdPaysEvenWhenTheDialogHasGone) {
    StartWithAFullStarChest();
    TapWhenSettled("Unlock");
    // The dialog goes while the ad is still running, so the reward has to arrive without it.
    Find(TypeDialog::StarChest)->Hide();
    support::WatchAd(*this);
    EXPECT_FALSE(Find(TypeDialog::StarChest));
    EXPECT_EQ(BoostersWon(), 2);
}

TEST_F(ChestsTest, AFinishedLocationMovesTheFarmOnOnceItsChestIsTaken) {
    // Seven is the full count of a location, as in the "1/7" of a location card, so this one
    // starts out finished.
    harness::BuildFarm(profile, 1, 1, 7);
    StartAtHome(5);
    const auto shownLocation = [] {
        farm::Location* location = farm::CurrentLocation();
        // Zero stands for a moment without a loaded location, which lets the wait below poll
        // straight through the change.
        return location ? location->LocationSettings->Id() : 0;
    };
    ASSERT_TRUE(WaitUntil([&] { return CanTap("LocationComplete/Take"); }));
    Wait(1);
    Shot("chest_location");
    EXPECT_EQ(shownLocation(), 1);

    TapWhenSettled("LocationComplete/Take");
    EXPECT_TRUE(WaitUntil([&] { return shownLocation() == 2; }));
    EXPECT_EQ(BoostersWon(), 1);
}

TEST_F(ChestsTest, TheCoinsOfAPresentReachTheCounterWhenTheyLand) {
    StartAtHome(5);
    mainboard::TheBoard().OpenPersonsDialog("03_got_dog", 0);
    // The chest comes after the conversation, so that has to be skipped first.
    SkipConversation();
    ASSERT_TRUE(WaitUntil([&] { return CanTap("SpecialRewards/Take"); }));
    Wait(1);
    Shot("chest_present");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"A welcome gift!", "15m", "x2", "x300"}));
    EXPECT_EQ(TextOf("Top/Coins/Label"), "0");

    TapWhenSettled("SpecialRewards/Take");
    Wait(3);
    EXPECT_EQ(TextOf("Top/Coins/Label"), "300");
}

TEST_F(ChestsTest, AnEmptyChestStillLetsThePlayerGo) {
    StartAtHome(5);
    mainboard::TheBoard().OpenSpecialRewardsDialog("", {}, 0);
    // With an empty reward list the button must still appear and close the dialog.
    TapWhenSettled("SpecialRewards/Take");
    EXPECT_TRUE(Closes(TypeDialog::SpecialRewards));
}

}  // namespace
