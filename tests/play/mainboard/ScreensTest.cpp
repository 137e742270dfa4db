#include "engine/core/Screen.h"
#include "farm/Farm.h"
#include "frame/MainScene.h"
#include "harness/Inspection.h"
#include "harness/Profiles.h"
#include "mainboard/locations/LocationItem.h"
#include "mainboard/locations/LocationsScreen.h"
#include "play/mainboard/HomeFixture.h"
#include "ui/effects/GrayscaleObjects.h"
#include "ui/widgets/ToggleButton.h"

namespace {

using namespace mainboard;
using namespace testing;
using ScreensTest = support::HomeFixture;

TEST_F(ScreensTest, TheSwitchesHoldAndFollowChangesMadeElsewhere) {
    StartAtHome(5);
    GoTo("Settings");
    TapControl("Music/Toggle");
    TapControl("Vibration/Toggle");
    Wait(0.5f);
    Restart();
    EXPECT_THAT((std::array{User().IsMusicEnabled(), User().IsSoundEnabled(), User().IsVibrationEnabled()}),
                ElementsAre(false, true, false));

    User().EnableSound(false);
    GoTo("Settings");
    for (const auto* toggle : harness::FindNode("SettingsScreen")->GetAllInChildren<ui::ToggleButton>()) {
        EXPECT_FALSE(toggle->IsOn()) << toggle->GetNode().Path();
    }
    EXPECT_FALSE(CanTap("SignInApple"));
}

TEST_F(ScreensTest, LinksOpenEscapedAndOnlyOnce) {
    StartAtHome(5);
    GoTo("Settings");
    TapControl("Support");
    TapControl("Privacy");
    Wait(0.1f);
    EXPECT_THAT(Events("url"), ElementsAre(AllOf(MatchesRegex(R"(mailto:[^ ?]+\?subject=[^ &+]+&body=[^ &+]+)"),
                                                 HasSubstr("Virtual%20device")),
                                           EndsWith("/index.php/privacy-policy")));
    GoTo("MoreGames");
    TapControl("Faldry/Get");
    TapControl("Quimsby/Get");
    Wait(0.6f);
    TapControl("Trellow/Get");
    Wait(0.1f);
    EXPECT_THAT(Events("url"), ElementsAre(HasSubstr("faldry"), HasSubstr("trellow")));
}

TEST_F(ScreensTest, LocationCardsShowTheJourneyAndACompletedOneCanBeVisited) {
    harness::BuildFarm(profile, 1, 2, 1);
    StartAtHome(5);
    GoTo("Locations");
    std::vector<std::string> cards;
    for (const auto* card : Screens().LocationsScreen->GetNode().GetAllInChildren<LocationItem>()) {
        std::string shown = card->GetNode().GetInChildren<ui::GrayscaleObjects>()->IsColor ? "" : "grey ";
        for (const char* part : {"Visit", "Bar", "Lock"}) shown += card->GetNode().Find(part)->IsActive() ? part : "";
        cards.push_back(shown);
    }
    EXPECT_THAT(cards, ElementsAre("Visit", "Bar", "grey Lock", "grey Lock", "grey Lock"));
    EXPECT_EQ(TextOf("Bar/Progress"), "1/7");

    TapControl("Visit");
    Wait(4);
    Shot("location_viewer");
    Drag({-400, 0}, {400, 0});
    Wait(0.7f);
    EXPECT_EQ(Screens().CurrentScreenId(), LocationsScreenId);
    EXPECT_FALSE(CanTap("Visit"));
    TapControl("Viewer/Close");
    GoTo("Home");
    EXPECT_EQ(Screens().CurrentScreenId(), HomeScreenId);
}

TEST_F(ScreensTest, BeingTakenHomeEndsAVisit) {
    profile.currentLocationId = 2;
    StartAtHome(5);
    GoTo("Locations");
    TapControl("Visit");
    Wait(1);

    frame::Root().MainScene().Farm->LoadCurrentLocation(false, 0, false);
    Wait(1);
    GoTo("Locations");
    EXPECT_TRUE(CanTap("Visit"));
}

TEST_F(ScreensTest, TheListOpensOnTheCurrentLocationEveryTime) {
    StartAtHome(5);
    for (const auto& [farm, location] : {std::pair(1, 1), {1, 3}, {2, 1}, {2, 2}, {2, 2}, {2, 2}}) {
        User().SetCurrentLocationId(farm, location);
        GoTo("Locations");
        const Rect card = harness::FindNode("LocationItem/Bar")->Parent()->WorldRect();
        EXPECT_GT(card.min.y, harness::FindNode("Navigation")->WorldRect().max.y) << farm << "/" << location;
        EXPECT_LT(card.max.y, Screen::Height() / 2 - 300) << farm << "/" << location;
        GoTo("Home");
    }
}

class ScreenTextsTest : public support::HomeFixture, public WithParamInterface<platform::SystemLanguage> {};

TEST_P(ScreenTextsTest, Fit) {
    options.device.language = GetParam();
    StartAtHome(30);
    for (const char* screen : {"Home", "Settings", "Locations", "MoreGames"}) {
        GoTo(screen);
        for (int page = 0; page < 2; ++page) {
            for (const auto& text : harness::VisibleTexts()) EXPECT_FALSE(text.overflows) << text.path;
            Drag({-500, -600}, {-500, 600});
            Wait(1);
        }
    }
}

using enum platform::SystemLanguage;
INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsTest, Values(English, Russian, French, German));

}  // namespace
