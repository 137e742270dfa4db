/*
 * Swipes, taps and drags across the row of screens and checks where they come to rest. The tests
 * begin at home, which lies in the middle: More games and Store to the left, Locations and
 * Settings to the right. After a gesture the settling check compares the screens with the marker
 * on the bar, so the two cannot drift apart unnoticed.
 */
#include "farm/Farm.h"
#include "frame/MainScene.h"
#include "harness/Inspection.h"
#include "play/mainboard/HomeFixture.h"

namespace {

using namespace mainboard;

class PagingTest : public support::HomeFixture {
protected:
    void SetUp() override { StartAtHome(5); }

    /// Along a line that no control lies on.
    void Swipe(float distance, float seconds) { Drag({-distance / 2, 680}, {distance / 2, 680}, seconds); }

    /// Lets the screens come to rest, and checks that they and the bar agree.
    void ExpectToSettleOn(int id) {
        Wait(0.7f);
        EXPECT_EQ(Screens().CurrentScreenId(), id);
        // A screen's id is also its index among the children, both in the container and on the
        // bar.
        EXPECT_NEAR(Screens().Container->Children()[id]->Position().x, 0, 0.5f);
        EXPECT_NEAR(harness::FindNode("Navigation/Marker")->Position().x,
                    harness::FindNode("Navigation/Buttons")->Children()[id]->Position().x, 0.5f);
    }
};

TEST_F(PagingTest, AFlickOrALongDragPagesAndASlowShortOneReturns) {
    // The rows build on each other, each starting from the screen where the last one ended. 430 px
    // in 2 s is too slow and returns, but in 0.5 s it pages; 700 px pages even in 4 s; 45 px is
    // too short at any speed tried. The long swipes at both ends must not go past the last screen.
    const struct {
        float distance, seconds;
        int screen;
    } swipes[] = {
        {-45, 0.05f, HomeScreenId},     {-430, 2, HomeScreenId},        {-430, 0.5f, LocationsScreenId},
        {-200, 0.1f, SettingsScreenId}, {-900, 0.2f, SettingsScreenId}, {700, 4, LocationsScreenId},
        {200, 0.1f, HomeScreenId},      {200, 0.1f, StoreScreenId},     {200, 0.1f, MoreGamesScreenId},
        {900, 0.2f, MoreGamesScreenId},
    };
    for (const auto& swipe : swipes) {
        SCOPED_TRACE(testing::Message() << swipe.distance << " px in " << swipe.seconds << " s");
        Swipe(swipe.distance, swipe.seconds);
        ExpectToSettleOn(swipe.screen);
    }
}

TEST_F(PagingTest, TheFarmLeavesAndReturnsWithTheHomeScreen) {
    const Node& farm = frame::Root().MainScene().Farm->GetNode();
    Down({200, 680});
    Move({-100, 680});
    // The farm follows the finger one to one: from 200 to -100 is a shift of -300.
    EXPECT_NEAR(farm.Position().x, -300, 1);
    Up();
    ExpectToSettleOn(LocationsScreenId);
    EXPECT_FALSE(farm.IsActive());

    GoTo("Home");
    EXPECT_TRUE(farm.IsActive());
    EXPECT_NEAR(farm.Position().x, 0, 0.01f);
}

TEST_F(PagingTest, AVerticalDragOnlyScrollsAndSwipingWorksAfterAPressOnTheBar) {
    GoTo("MoreGames");
    const Node& card = *harness::FindNode("Faldry");
    const float top = card.Position().y;
    Down({300, -200});
    // The first move is vertical and settles the direction, so the 750 px sideways that follow
    // must not turn the scroll into paging.
    for (const Vec2& point : {Vec2(300, -100), Vec2(300, 100), Vec2(-450, 120)}) Move(point);
    EXPECT_NEAR(card.Position().x, 0, 0.5f);
    Up();
    ExpectToSettleOn(MoreGamesScreenId);
    EXPECT_GT(card.Position().y, top + 100);

    GoTo("Locations");
    Swipe(-300, 0.1f);
    ExpectToSettleOn(SettingsScreenId);
    GoTo("MoreGames");
    EXPECT_NEAR(card.Position().y, top, 1) << "a list starts at its top again";
}

TEST_F(PagingTest, ATapEarlyInASnapDoesNotParkTheScreens) {
    TapControl("Navigation/Settings");
    // A tap in the middle of the movement must not stop it halfway between two screens.
    Tap({0, 680});
    ExpectToSettleOn(SettingsScreenId);
}

TEST_F(PagingTest, ADialogEndsASwipeAndBlocksTheNext) {
    Down({400, 680});
    Move({-300, 680});
    // The finger is still down after a drag of 700 px, which would have paged. The dialog cancels
    // it, and lifting the finger later must not bring it back.
    Dialogs().OpenInfoDialog("", "");
    ExpectToSettleOn(HomeScreenId);
    Up();
    Swipe(-600, 0.2f);
    ExpectToSettleOn(HomeScreenId);
}

TEST_F(PagingTest, ALevelStartedDuringASnapIsPlayedOverTheFarm) {
    TapControl("Navigation/Store");
    // The farm is switched off when the home screen has left, so a level started on the way to the
    // store must make sure that it is on.
    TheBoard().PlayGame();
    Wait(1);
    EXPECT_TRUE(frame::Root().MainScene().Farm->GetNode().IsActive());
}

TEST_F(PagingTest, ADragFromAButtonDoesNotPage) {
    const Vec2 play = harness::FindControl("Play")->point;
    Drag(play, play + Vec2(-500, 0), 0.1f);
    ExpectToSettleOn(HomeScreenId);
}

}  // namespace
