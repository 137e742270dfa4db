/*
 * Drives the app from the home screen by taps and drags, then compares the profile, the opened
 * links and the node tree with what a player should meet. Tests fill `profile` and `options`
 * before StartAtHome(), because the app starts from them. ListUnderHeaderTest repeats one
 * scroll-and-tap procedure on several screen shapes, and ScreenTextsTest repeats a walk through
 * the screens per language. Events("url") hands over what has come in since the previous read, so
 * successive checks in a test don't overlap.
 */
#include "engine/controls/Input.h"
#include "engine/controls/ScrollView.h"
#include "engine/core/Screen.h"
#include "farm/Farm.h"
#include "frame/MainScene.h"
#include "harness/Inspection.h"
#include "harness/Profiles.h"
#include "mainboard/locations/LocationItem.h"
#include "mainboard/locations/LocationsScreen.h"
#include "play/mainboard/HomeFixture.h"
#include "support/Services.h"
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
    // After the restart the values come from what was saved: the two tapped switches are off, and
    // the untouched sound is still on.
    EXPECT_THAT((std::array{User().IsMusicEnabled(), User().IsSoundEnabled(), User().IsVibrationEnabled()}),
                ElementsAre(false, true, false));

    // Sound is switched off behind the screen's back. With music and vibration already off, a
    // toggle still showing "on" would mean the screen kept an old state.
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
    // Neither subject nor body may hold a raw space, "&" or "+", so the single "&" before "body"
    // is the one separator. The device name shows that a space becomes %20.
    EXPECT_THAT(Events("url"), ElementsAre(AllOf(MatchesRegex(R"(mailto:[^ ?]+\?subject=[^ &+]+&body=[^ &+]+)"),
                                                 HasSubstr("Virtual%20device")),
                                           EndsWith("/index.php/privacy-policy")));
    GoTo("MoreGames");
    TapControl("Faldry/Get");
    // This tap follows the previous one without a pause and must open nothing. After 0.6 seconds
    // the third tap counts again, which leaves faldry and trellow.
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
        // A card becomes a string: "grey " if it is drawn without colour, then the names of its
        // active parts. Two parts active at once would read "VisitBar" and fail the comparison.
        std::string shown = card->GetNode().GetInChildren<ui::GrayscaleObjects>()->IsColor ? "" : "grey ";
        for (const char* part : {"Visit", "Bar", "Lock"}) shown += card->GetNode().Find(part)->IsActive() ? part : "";
        cards.push_back(shown);
    }
    EXPECT_THAT(cards, ElementsAre("Visit", "Bar", "grey Lock", "grey Lock", "grey Lock"));
    EXPECT_EQ(TextOf("Bar/Progress"), "1/7");

    TapControl("Visit");
    Wait(4);
    Shot("location_viewer");
    // A sideways drag across the open viewer must not reach the screens behind it, so the current
    // screen stays Locations and the card's button stays out of reach.
    Drag({-400, 0}, {400, 0});
    Wait(0.7f);
    EXPECT_EQ(Screens().CurrentScreenId(), LocationsScreenId);
    EXPECT_FALSE(CanTap("Visit"));
    TapControl("Viewer/Close");
    GoTo("Home");
    EXPECT_EQ(Screens().CurrentScreenId(), HomeScreenId);
}

TEST_F(ScreensTest, BeingTakenHomeEndsAVisit) {
    // Standing at location 2 leaves an earlier one that can be visited.
    profile.currentLocationId = 2;
    StartAtHome(5);
    GoTo("Locations");
    TapControl("Visit");
    Wait(1);

    // The farm is reloaded directly while the viewer is open, with no tap on its close button. A
    // reachable Visit button afterwards shows that the viewer no longer covers the list.
    frame::Root().MainScene().Farm->LoadCurrentLocation(false, 0, false);
    Wait(1);
    GoTo("Locations");
    EXPECT_TRUE(CanTap("Visit"));
}

TEST_F(ScreensTest, TheListOpensOnTheCurrentLocationEveryTime) {
    StartAtHome(5);
    // Location 2/2 comes three times running, so the list must also find its place when nothing
    // has changed since the last opening.
    for (const auto& [farm, location] : {std::pair(1, 1), {1, 3}, {2, 1}, {2, 2}, {2, 2}, {2, 2}}) {
        User().SetCurrentLocationId(farm, location);
        GoTo("Locations");
        const Rect card = harness::FindNode("LocationItem/Bar")->Parent()->WorldRect();
        EXPECT_GT(card.min.y, harness::FindNode("Navigation")->WorldRect().max.y) << farm << "/" << location;
        EXPECT_LT(card.max.y, Screen::Height() / 2 - 300) << farm << "/" << location;
        GoTo("Home");
    }
}

struct Shape {
    const char* name;
    Vec2 size;
    float safeInset;
};

/// A list that runs on under a screen's header is cut at the header's lower edge, for drawing and for taps.
class ListUnderHeaderTest : public support::HomeFixture, public WithParamInterface<Shape> {
protected:
    // The shape only goes into the options here. The test starts the app itself, once the profile
    // is filled too.
    void SetUp() override {
        options.screen = GetParam().size;
        options.device.safeInset = GetParam().safeInset;
    }

    /// Drags the list up and holds still before letting go, so that it stops with the button's lower edge just above
    /// the header's; then taps the part of the button that lies beside the signboard.
    void TapJustAboveTheEdge(std::string_view header, std::string_view button) {
        const Node* found = harness::FindNode(header);
        const Node* shown = harness::FindNode(button);
        ASSERT_TRUE(found && shown) << header << ", " << button;
        const Node &roof = *found, &card = *shown;
        const float edge = roof.WorldRect().min.y;
        const Vec2 from{0, edge - 600};
        Down(from);
        // The finger moves by the distance that brings the button's lower edge to 10 above the
        // header's. With the edge at 700 and the button at 300, it goes from 100 up by 410 to 510,
        // and the button ends at 710.
        Move(from + Vec2(0, edge + 10 - card.WorldRect().min.y));
        Wait(0.3f);
        Up();
        Wait(0.5f);
        // The part before the slash keeps the shots apart, for example "tall_StoreScreen" for the
        // screen and "tall_Store" for the dialog.
        Shot(fmt::format("{}_{}", GetParam().name, header.substr(0, header.find('/'))));

        // The rectangle is read again because the list has moved since the distance was worked
        // out.
        const Rect target = card.WorldRect();
        // The x lies midway between the button's right edge and whichever is further right, its
        // left edge or the signboard's end. A button from 100 to 500 with a board ending at 300
        // gives 400. The y is 30 above the header's lower edge, inside its strip.
        const Vec2 point{(std::max(target.min.x, roof.Find("Signboard/Board")->WorldRect().max.x) + target.max.x) / 2,
                         edge + 30};
        // Without this check a tap that misses the button altogether would look like a header that
        // blocks it.
        ASSERT_TRUE(target.Contains(point)) << "the button never came under the header";
        ExpectNothingOfTheListAbove(roof, *card.Parent());
        Tap(point);
        Wait(1);
    }

    /// No point of the header's strip reaches the list: neither a card nor the list's own drag area.
    static void ExpectNothingOfTheListAbove(const Node& header, const Node& inside) {
        // Climbs from the button's parent to the nearest ancestor with a ScrollView, so that hits
        // on the drag area between cards count as well.
        const Node* list = &inside;
        while (list && !list->Get<engine::ScrollView>()) list = list->Parent();
        const Rect strip = header.WorldRect();
        // Probes the strip on a grid of 20 units, starting one unit inside its edges.
        for (float y = strip.min.y + 1; y < strip.max.y; y += 20) {
            for (float x = strip.min.x + 1; x < strip.max.x; x += 20) {
                // Follows the hit node up through its parents. Reaching the root leaves null,
                // meaning the point belongs to something outside the list.
                const Node* hit = engine::Input::HitTest({x, y});
                while (hit && hit != list) hit = hit->Parent();
                ASSERT_FALSE(hit) << "the list takes a tap at " << x << ", " << y << " above " << strip.min.y;
            }
        }
    }
};

TEST_P(ListUnderHeaderTest, NothingOfAListShowsOrTakesATapAboveTheHeader) {
    harness::BuildFarm(profile, 1, 3, 0);
    // The third part needs this state: with no hearts left, the tap on Top/Hearts has to bring up
    // BuyHearts.
    profile.hearts = 0;
    profile.timeToRegenerateHeart = 900;
    StartAtHome(12);

    GoTo("Store");
    TapJustAboveTheEdge("StoreScreen/Header", "StoreScreen/small_pack/Real");
    EXPECT_FALSE(CanTap("ConfirmPurchase"));
    EXPECT_TRUE(CanTap("StoreScreen/Purse"));
    // A purchase from a button clear of the header shows that the list does take taps, so the
    // missing confirmation above is the header's doing.
    TapControl("medium_pack/Real");
    support::CancelPurchase(*this);

    GoTo("Locations");
    TapJustAboveTheEdge("LocationsScreen/Header", "LocationsScreen/Visit");
    EXPECT_FALSE(CanTap("Viewer/Close"));
    TapControl("Visit");
    Wait(1);
    EXPECT_TRUE(TapControl("Viewer/Close"));

    GoTo("Home");
    TapControl("Top/Hearts");
    WaitForDialog(ui::TypeDialog::BuyHearts);
    Wait(1);
    TapControl("BuyThree");
    WaitForDialog(ui::TypeDialog::Store);
    Wait(2);
    TapControl("Store/More");
    Wait(2);
    // The same check for the store dialog, which has its own header and list.
    TapJustAboveTheEdge("Store/Header", "Store/small_pack/Real");
    EXPECT_FALSE(CanTap("ConfirmPurchase"));
    TapControl("Store/Close");
    EXPECT_TRUE(WaitUntil([] { return !IsOpen(ui::TypeDialog::Store); }, 5));
}

// "notch" has the size of "tall" and differs in its inset of 120 alone. The lambda puts the
// shape's name into the test's name in place of an index.
INSTANTIATE_TEST_SUITE_P(Shapes, ListUnderHeaderTest,
                         Values(Shape{"normal", {1080, 1920}, 0}, Shape{"tall", {1080, 2340}, 0},
                                Shape{"wide", {1440, 1920}, 0}, Shape{"notch", {1080, 2340}, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

class ScreenTextsTest : public support::HomeFixture, public WithParamInterface<platform::SystemLanguage> {};

TEST_P(ScreenTextsTest, Fit) {
    options.device.language = GetParam();
    StartAtHome(30);
    for (const char* screen : {"Home", "Settings", "Locations", "MoreGames"}) {
        GoTo(screen);
        // Texts are checked as the screen opens and again after one upward drag of 1200 units,
        // which brings lower content into view.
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
