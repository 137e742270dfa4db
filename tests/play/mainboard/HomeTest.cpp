/*
 * Exercises the home screen itself: the rule for starting a level, the counters and the rewards
 * flying to them, the buttons that open dialogs, and the placing of build offers. The tests either
 * start at home or come there from a won level, then compare labels, open dialogs and node
 * positions. Several checks depend on exact waits, because they look at a state in the middle of
 * an animation.
 */
#include "farm/Farm.h"
#include "farm/builder/BuilderObject.h"
#include "farm/locations/Location.h"
#include "frame/MainScene.h"
#include "frame/TextManager.h"
#include "harness/Inspection.h"
#include "harness/Profiles.h"
#include "mainboard/home/MainScreen.h"
#include "play/mainboard/HomeFixture.h"
#include "ui/buttons/AnimatedButton.h"

namespace {

using namespace mainboard;
using testing::ElementsAre;
using ui::TypeDialog;
using HomeTest = support::HomeFixture;

// Hearts and unlimited time go into the profile before the start; the last two fields are what
// must be found afterwards.
struct PlayCase {
    int level, hearts;
    double unlimitedTime;
    bool starts;
    int heartsAfter;
};

class PlayButtonTest : public support::HomeFixture, public testing::WithParamInterface<PlayCase> {};

TEST_P(PlayButtonTest, FollowsTheHeartRule) {
    profile.hearts = GetParam().hearts;
    profile.unlimitedHeartsTime = GetParam().unlimitedTime;
    StartLevel(GetParam().level);
    Wait(0.2f);
    EXPECT_EQ(Board().IsEnable, GetParam().starts);
    EXPECT_EQ(IsOpen(TypeDialog::BuyHearts), !GetParam().starts);

    // A second start while the level is already running must not take another heart.
    if (GetParam().starts) TheBoard().PlayGame();  // as a closing dialog's callback may
    EXPECT_EQ(User().GetCountHearts(), GetParam().heartsAfter);
}

// Level 2 is free, so 3 hearts stay 3, while level 3 takes one and leaves 2. With no heart it is
// refused and the hearts dialog opens, unless unlimited time is left, in which case it starts and
// the count stays at 0.
INSTANTIATE_TEST_SUITE_P(Home, PlayButtonTest,
                         testing::Values(PlayCase{2, 3, 0, true, 3}, PlayCase{3, 3, 0, true, 2},
                                         PlayCase{3, 0, 0, false, 0}, PlayCase{3, 0, 600, true, 0}));

TEST_F(HomeTest, TheWonStarCoinsAndKeyFlyToTheirCounters) {
    profile.countCoins = 100;
    StartLevel(21);
    support::WinLevel(*this);
    WaitForDialog(TypeDialog::Win);
    Wait(4);
    // Farm is not available after every win; where it is missing, Continue is expected to lead
    // home, which the assertion below confirms.
    TapControl(CanTap("Win/Farm") ? "Win/Farm" : "Win/Continue");
    ASSERT_TRUE(WaitUntil([] { return TheBoard().IsEnable; }));
    EXPECT_GT(Home().TimeFlyBattlePasKeyInButton, 0);

    const auto counters = [this] {
        return std::vector{TextOf("Top/Coins/Label"), TextOf("Top/Stars/Label"), TextOf("StarChestButton/Label")};
    };
    // Counted from the moment the counters appear, this falls before the first landing, so they
    // must still show the old values: 100 coins, no star and 0/20. One second later all three must
    // be up to date.
    Wait(Home().TimeToShowTopHud + 0.7f);
    Shot("home_flights");
    EXPECT_THAT(counters(), ElementsAre("100", "0", "0/20")) << "nothing has landed yet";
    Wait(1);
    EXPECT_THAT(counters(), ElementsAre(std::to_string(User().GetCountCoins()), "1", "1/20"));

    Wait(2);
    // The things that flew in must be removed after landing, or they would pile up at these points
    // with every win.
    for (const char* landing : {"Top/Coins/Dummy", "Top/Stars/Dummy", "StarEnd", "KeyDummy"}) {
        EXPECT_TRUE(harness::FindNode(landing)->Children().empty()) << landing;
    }
}

TEST_F(HomeTest, TheCountersAreRightAfterGoingStraightOnFromAWinAndLeavingThatLevel) {
    harness::BuildFarm(profile, 1, 1, 2);
    StartLevel(21);
    support::WinLevel(*this);
    WaitForDialog(TypeDialog::Win);
    Wait(4);
    TapControl("Win/Continue");
    Wait(4);
    ASSERT_TRUE(Board().IsEnable);
    // Leaves the second level without finishing it. The home screen was never shown after the win,
    // so the star from level 21 has to appear in the counters now, without its flight.
    frame::Root().MainScene().EnableMainBoard(true, 0);
    Wait(3);
    EXPECT_EQ(TextOf("Top/Stars/Label"), "1");
    EXPECT_EQ(TextOf("StarChestButton/Label"), "1/20");
}

TEST_F(HomeTest, EachCounterAndFeatureButtonLeadsToItsPlace) {
    PrepareProfile(30);
    profile.hearts = 2;
    // With no record of earlier showings the beginner offer opens by itself at the start, so it is
    // closed before the buttons are tried.
    profile.eventOffers.showHistory.clear();
    StartAtHome();
    Close(TypeDialog::EventOffer);
    Wait(1);
    EXPECT_EQ(TextOf("RouletteButton/Label"), frame::Tr(70));

    const std::pair<const char*, TypeDialog> buttons[] = {
        {"Top/Hearts", TypeDialog::BuyHearts},    {"Top/Stars", TypeDialog::PlayToBuildFarm},
        {"RouletteButton", TypeDialog::Roulette}, {"StarChestButton", TypeDialog::PlayToEarnStars},
        {"Beginner", TypeDialog::EventOffer},     {"BattlePasButton", TypeDialog::BattlePas},
        {"MoneyBoxButton", TypeDialog::MoneyBox},
    };
    for (const auto& [button, dialog] : buttons) {
        TapControl(button);
        Wait(0.2f);
        EXPECT_THAT(OpenDialogs(), ElementsAre(dialog)) << button;
        Wait(2);
        Close(dialog);
        Wait(1.5f);
    }

    // Once the offer and the season are gone, their buttons must go too. The coin counter is tried
    // last because it changes the screen instead of opening a dialog.
    User().EventOffers().RemoveEvent(*User().EventOffers().GetEventOffers().front());
    User().BattlePas().Remove();
    Wait(0.5f);
    EXPECT_FALSE(harness::FindNode("Right/Beginner"));
    EXPECT_FALSE(harness::FindNode("BattlePasButton"));

    TapControl("Top/Coins");
    Wait(0.7f);
    EXPECT_EQ(Screens().CurrentScreenId(), StoreScreenId);
}

TEST_F(HomeTest, APromptClosesOnAnEmptyTapAndOffersHeartsToAPlayerWithout) {
    profile.hearts = 0;
    profile.timeToRegenerateHeart = 900;
    StartAtHome(5);
    const auto openPrompt = [this] {
        TapControl("StarChestButton");
        WaitForDialog(TypeDialog::PlayToEarnStars);
        Wait(1);
    };
    openPrompt();
    Tap({-500, -500});
    Wait(1);
    EXPECT_THAT(OpenDialogs(), ElementsAre());

    openPrompt();
    TapControl("Play");
    Wait(1);
    // The prompt has to give way to the offer of hearts, as the list must hold that dialog alone.
    EXPECT_THAT(OpenDialogs(), ElementsAre(TypeDialog::BuyHearts));
}

TEST_F(HomeTest, BuildOffersStayOnTheScreenAndClearOfTheColumnsEvenWhileTheseAreOut) {
    StartAtHome(30);
    const farm::BuilderObject& offer = *farm::CurrentLocation()->GetAllBuilderObjects().front();
    const Rect left = harness::FindNode("SafeArea/Left")->WorldRect();
    const Rect right = harness::FindNode("SafeArea/Right")->WorldRect();
    // The screen answers in the coordinates of the offer's parent. Converting to world space and
    // adding the offer's size gives edges that can be compared with the columns.
    const auto placeAt = [&](Vec2 wish) {
        return Rect::Around(offer.GetNode().Parent()->ToWorld(Home().GetSafePositionForBuilder(offer, wish)),
                            offer.Size);
    };
    // The columns were measured before they slide out, and offers must keep clear of those places
    // even now, or they would be covered when the columns return.
    Home().Hide(false, 0);

    EXPECT_NEAR(placeAt({-600, 500}).min.x, left.max.x, 0.1f);
    EXPECT_NEAR(placeAt({600, 500}).max.x, right.min.x, 0.1f);
    // At this height the column does not count, so the offer may go further out, up to a left edge
    // of -490. The last wish below, {20, 30}, is free on all sides and must be left as it is.
    EXPECT_NEAR(placeAt({-600, -300}).min.x, -490, 0.1f);
    EXPECT_GT(placeAt({0, -900}).min.y, harness::FindNode("SafeArea/Play")->WorldRect().max.y);
    EXPECT_LT(glm::distance(placeAt({20, 30}).Center(), Vec2(20, 30)), 0.1f);
}

TEST_F(HomeTest, ThePlayButtonBlinksOnLevel3UntilThePlayerStirs) {
    StartAtHome(3);
    // A scale below 0.95 is taken as the sign of a blink.
    const auto blinksWithin = [this](float seconds) {
        return WaitUntil([] { return Home().StartLevelButton->GetNode().LocalScale().x < 0.95f; }, seconds);
    };
    EXPECT_TRUE(blinksWithin(5));
    // Lets the first blink finish, so that it is not mistaken for a new one. The tap then restarts
    // the wait: nothing for 4.8 seconds, and a blink within the next half.
    Wait(1.5f);
    Tap({0, 680});
    EXPECT_FALSE(blinksWithin(4.8f));
    EXPECT_TRUE(blinksWithin(0.5f));
}

}  // namespace
