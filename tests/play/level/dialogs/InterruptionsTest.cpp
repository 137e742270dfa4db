/*
 * Plays levels up to the point where a dialog interrupts them: the settings, the end of the time,
 * or the notice before an interstitial. The profile is filled before the level starts; after that
 * the tests act through taps and waits and read the outcome from the board, the user and the
 * recorded events. The settings and time helpers return once their dialog has settled, while the
 * ad helper returns as soon as its dialog exists, which leaves the moments before the ad open to
 * inspection.
 */
#include "play/level/BoardFixture.h"
#include "state/settings/GameSettings.h"

namespace level {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The dialogs that come between moves.
class InterruptionsTest : public BoardFixture {
protected:
    void OpenSettings() {
        support::WaitForChips(*this);
        Wait(1);
        TapControl("GameBoard/Settings");
        WaitFor(TypeDialog::Settings);
    }
    // The wait is read from the board at the time of the call, so the helper works again after
    // more time has been bought.
    void RunOutOfTime() {
        Wait(TimeLeft());
        WaitFor(TypeDialog::TimeIsOver);
    }
    void EnterWithAnAdDue() {
        // Taking the count from the settings puts the ad due at this start, whatever frequency is
        // configured.
        profile.counterInterstitial = state::GameSettings::Load().ViewFrequencyInterstitial;
        StartLevel(17);
        ASSERT_TRUE(WaitUntil([] { return Find(TypeDialog::BeforeInterstitial) != nullptr; }));
    }
    static float TimeLeft() { return CurrentBoard().GameProgress.RemainingTimeToCompleteLevel; }
};

TEST_F(InterruptionsTest, SettingsSwitchAtOnceAndCloseOnlyOnATapOutside) {
    StartLevel(2);
    OpenSettings();
    EXPECT_EQ(TextOf("Exit/Cost"), "") << "The first levels are free";
    TapAndWait("MusicRow/Toggle");
    TapAndWait("VibrationRow/Toggle");
    EXPECT_FALSE(User().IsMusicEnabled());
    EXPECT_TRUE(User().IsSoundEnabled());
    EXPECT_FALSE(User().IsVibrationEnabled());

    // The centre of the screen lies on the dialog, so this tap must leave it open; the one at {0,
    // 800} falls outside.
    Tap({0, 0});
    Wait(1);
    EXPECT_TRUE(Find(TypeDialog::Settings));
    Tap({0, 800});
    Wait(1);
    EXPECT_FALSE(Find(TypeDialog::Settings));
    support::WaitForChips(*this);
}

TEST_F(InterruptionsTest, WithSoundAndVibrationOffATripleIsNeitherHeardNorFelt) {
    Play(12);
    // The first pass plays with both switches on and ends by turning them off, so the second pass
    // finds them off and expects 0 events in place of 4 sounds and 6 haptics.
    for (const bool isOn : {true, false}) {
        // The results are dropped on purpose: the counts below must cover this triple and nothing
        // from before it.
        Events("sound");
        Events("haptics");
        TapAs({"red_1", "red_1", "red_1"});
        Wait(1);
        EXPECT_EQ(Events("sound").size(), isOn ? 4u : 0u);
        EXPECT_EQ(Events("haptics").size(), isOn ? 6u : 0u);

        OpenSettings();
        TapAndWait("SoundRow/Toggle");
        TapAndWait("VibrationRow/Toggle");
        TapAndWait("Settings/Close");
    }
}

TEST_F(InterruptionsTest, LeavingIsALossAndEndsPlayAtOnce) {
    StartLevel(8);
    OpenSettings();
    Shot("settings");
    EXPECT_EQ(TextOf("Exit/Cost"), "-1");
    TapControl("Settings/Exit");
    // A single step, because the board has to stop play at once, although it is disabled only
    // later, within the two seconds that follow.
    Step();
    EXPECT_EQ(CurrentBoard().StateBoard, frame::StateBoard::None);
    Wait(2);
    EXPECT_FALSE(CurrentBoard().IsEnable);
    EXPECT_EQ(User().GetCountHearts(), 4);
    EXPECT_THAT(Sent("attribution", "g_fail_level"), SizeIs(1));
}

TEST_F(InterruptionsTest, ACoinLevelSellsTimeAndIsWonByClosing) {
    const state::PriceSettings& prices = state::GameSettings::Load().PriceSettings;
    // Exactly the second price. The balance can reach 0 below only if the watched ad has already
    // moved the price on from the first.
    profile.countCoins = prices.GetPriceAdditionalTime(1);
    StartLevel(6);
    support::TapWithoutMatching(*this, 1);
    RunOutOfTime();
    Shot("time_is_over");
    EXPECT_EQ(TextOf("BuyTime/Price"), std::to_string(prices.GetPriceAdditionalTime(0)));

    TapControl("WatchAd");
    support::AbortAd(*this);
    // An aborted ad gives no time, and the dialog must still accept another try.
    EXPECT_EQ(TimeLeft(), 0);
    Wait(1);
    TapControl("WatchAd");
    EXPECT_FALSE(CanTap("TimeIsOver/Close")) << "It would end the level under the ad";
    support::WatchAd(*this);
    EXPECT_NEAR(TimeLeft(), 30, 1);

    Wait(1);
    RunOutOfTime();
    TapAndWait("BuyTime");
    EXPECT_NEAR(TimeLeft(), 30, 1);
    EXPECT_EQ(User().GetCountCoins(), 0) << "The ad counts as the first purchase";

    // Giving up on a coin level counts as a win, so closing leads from level 6 to 7 and not to a
    // loss.
    RunOutOfTime();
    TapControl("TimeIsOver/Close");
    WaitFor(TypeDialog::Win);
    EXPECT_EQ(User().GetCurrentLevelId(), 7);
}

TEST_F(InterruptionsTest, TheClapperboardAnnouncesAnInterstitialAndGoesWithIt) {
    EnterWithAnAdDue();
    Wait(0.8f);
    Shot("clapperboard");
    EXPECT_THAT(Sent("analytics", "ads_shown"), IsEmpty());
    support::WatchAd(*this);
    EXPECT_THAT(Sent("analytics", "ads_shown"), ElementsAre(With("placement", "interstitial")));
    support::WaitForChips(*this);
}

TEST_F(InterruptionsTest, TheClapperboardLeavesWhenItsAdHasGone) {
    EnterWithAnAdDue();
    // The ad disappears while its notice is still up. The level must go on to deal its chips and
    // not wait for an ad that cannot come.
    Drive("ads none");
    support::WaitForChips(*this);
    EXPECT_THAT(Sent("analytics", "ads_shown"), IsEmpty());
}

}  // namespace
}  // namespace level
