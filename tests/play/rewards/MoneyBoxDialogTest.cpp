/*
 * Fills and empties the money box through its dialog and compares the coins in the profile with
 * the counter at the top of the screen. The profile is paid at once, while the counter waits for
 * the coins to land. Open() starts the app, so a test sets `profile.moneyBox` before calling it.
 */
#include "RewardsFixture.h"

namespace {

using ui::TypeDialog;

class MoneyBoxDialogTest : public RewardsFixture {
protected:
    void Open(const std::vector<std::string>& unseen = {}) {
        StartAtHome(25, unseen);
        TapWhenSettled("MoneyBoxButton");
    }

    std::string CoinCounter() const { return TextOf("Top/Coins/Label"); }
};

TEST_F(MoneyBoxDialogTest, FillsWhileTheBannerIsOnAndPaysOnce) {
    // The box starts empty, ten seconds short of the ten minutes that the dialog shows for a new
    // period.
    profile.moneyBox = {.collectedReward = 0, .enableBanner = true, .gameTime = 590};
    Open();
    // Taking from an empty box must pay nothing.
    TapWhenSettled("MoneyBox/Take");
    EXPECT_EQ(User().GetCountCoins(), 0);
    Shot("money_box_empty");

    ASSERT_TRUE(WaitUntil([] { return User().MoneyBox().IsRewardsAvailable(); }));
    Wait(0.55f);
    Shot("money_box_filling");
    Wait(2);
    EXPECT_EQ(TextOf("Saved"), "100");

    TapControl("MoneyBox/Take");
    // The second tap comes before the first payment has played out; the total must be 100 and not
    // 200.
    TapControl("MoneyBox/Take");
    Wait(0.75f);
    Shot("money_box_paying");
    EXPECT_EQ(User().GetCountCoins(), 100);
    EXPECT_EQ(CoinCounter(), "0");
    Wait(2);
    EXPECT_EQ(CoinCounter(), "100");
    EXPECT_EQ(TextOf("Saved"), "0");

    TapControl("BannerToggle");
    Wait(3);
    EXPECT_FALSE(User().MoneyBox().GetEnableBanner());
    EXPECT_EQ(TextOf("MoneyBox/Time"), "10m");
}

// The dialog closes while the coins are still on their way. This test puts nothing in the box, so
// the 100 comes from the fixture's starting profile.
TEST_F(MoneyBoxDialogTest, ClosingRightAfterTakingStillUpdatesTheCounter) {
    Open();
    TapWhenSettled("MoneyBox/Take");
    TapControl("MoneyBox/Close");
    EXPECT_TRUE(Closes(TypeDialog::MoneyBox));
    Wait(2);
    EXPECT_EQ(CoinCounter(), "100");
}

TEST_F(MoneyBoxDialogTest, TheFirstOpeningIsExplained) {
    Open({"about_money_box"});
    WaitForDialog(TypeDialog::Tutorial);
    TapWhenSettled("BannerToggle");
    TapWhenSettled("MoneyBox/Take");
    Wait(3);
    EXPECT_TRUE(User().MoneyBox().GetEnableBanner());
    EXPECT_EQ(User().GetCountCoins(), 100);

    TapControl("MoneyBox/Close");
    TapWhenSettled("MoneyBoxButton");
    // Leaves time for an explanation to appear a second time before its absence is checked.
    Wait(2);
    EXPECT_TRUE(Find(TypeDialog::MoneyBox));
    EXPECT_FALSE(Find(TypeDialog::Tutorial));
}

}  // namespace
