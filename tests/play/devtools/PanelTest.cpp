/*
 * Works the testers' panel by keys and taps and checks what each control does to the running game
 * and its profile. The fixture lists the virtual device as a tester, which is what lets the panel
 * open at all; the first tests vary that list, and the others open the panel and press its
 * buttons. Some buttons restart the game, which replaces the main controller, so anything taken
 * from the old one must be fetched again. Restarts tells the two kinds apart.
 */
#include "devtools/RemoteSettings.h"
#include "frame/Log.h"
#include "frame/MainScene.h"
#include "play/devtools/PanelFixture.h"
#include "services/ads/AdvertisingManager.h"
#include "state/farm/FarmSettings.h"
#include "state/settings/GameSettings.h"

namespace {

using namespace testing;
using engine::Key;
using frame::Root;
using ui::TypeDialog;

class PanelTest : public support::PanelFixture {
protected:
    /// Whether the button restarted the game. Leaves the panel open either way.
    bool Restarts(const std::string& button) {
        // A Ref to the present controller turns false when a restart destroys it. Asking Root()
        // afterwards would not do, as it returns the new controller. If nothing restarted, the
        // panel is still open and the key in OpenPanel does not add a second one.
        const engine::Ref<frame::MainController> root = Root();
        Press(button);
        Wait(2);
        OpenPanel();
        return !root;
    }
    void StartLevel() {
        Root().MainScene().EnableGameBoard(false, 0);
        Wait(4);
    }
};

TEST_F(PanelTest, OpensOnceAndOnlyOnAListedDevice) {
    // The list may be plain JSON or JSON packed into a string. A device is matched by its key
    // alone, with upper and lower case told apart, so the third case fails although the name fits.
    // Text that is cut short, or has no list, admits nobody.
    const std::pair<std::string_view, bool> cases[] = {
        {R"({"cheaters": {"cheaters": [{"key": "other"}, {"key": "virtual-device"}]}})", true},
        {R"({"cheaters": "{\"cheaters\": [{\"key\": \"virtual-device\"}]}"})", true},
        {R"({"cheaters": {"cheaters": [{"name": "virtual-device", "key": "Virtual-Device"}]}})", false},
        {R"({"cheaters": {"cheaters": [{"key": "virtual-device")", false},
        {"{}", false},
    };
    // The list is written between Quit and the start, so that each case is read by a new game.
    // Escape opens the panel, and the second key must leave it at one dialog.
    for (const auto& [config, isListed] : cases) {
        SCOPED_TRACE(config);
        Quit();
        ListTesters(config);
        StartQuietly();
        PressKey(Key::Escape);
        EXPECT_EQ(IsOpen(TypeDialog::Cheater), isListed);
        PressKey(Key::Backquote);
        EXPECT_EQ(Dialogs().GetCountActiveDialogs(), isListed ? 1 : 0);
    }
}

TEST_F(PanelTest, TheSettingsScreenHasAButtonForTestersOnly) {
    // The listed case has to come first: the file written by the fixture's constructor is deleted
    // for the second pass and does not come back.
    for (const bool isListed : {true, false}) {
        Quit();
        if (!isListed) std::filesystem::remove(dataFolder / "remote_config.json");
        Start(R"({"currentLevelId": 5})");
        Drive("settle");
        TapControl("Navigation/Settings");
        Wait(2);
        ASSERT_EQ(CanTap("Testers/Developer"), isListed);
        if (isListed) TapControl("Testers/Developer");
        EXPECT_EQ(IsOpen(TypeDialog::Cheater), isListed);
    }
}

TEST_F(PanelTest, OnlyAReadableListReplacesTheLastOne) {
    StartQuietly();
    devtools::RemoteSettings& settings = Root().RemoteSettings();
    // Broken text, null and a list of the wrong type must all leave the earlier list standing, as
    // must a config without the entry. An empty object can be read, so it does replace the list,
    // and the device is no longer a tester.
    for (const char* broken : {"{", "null", R"({"cheaters": 3})"}) settings.ParseCheaters(broken);
    settings.ApplyRemoteConfig({{"other", "{}"}});
    EXPECT_TRUE(settings.CheckIsCheater("virtual-device"));
    settings.ParseCheaters("{}");
    EXPECT_FALSE(settings.CheckIsCheater("virtual-device"));
}

TEST_F(PanelTest, InputsEditTheProfileOnEveryKey) {
    StartQuietly(R"({"currentLevelId": 3, "countCoins": 40, "gameResult": -2})");
    OpenPanel();
    Shot("panel");
    EXPECT_EQ(TextOf("CoinsInput/Value"), "40");
    EXPECT_EQ(TextOf("Cheater/Info"), "Game result = -2 \nGame difficulty = 0 \nDevToDev id:virtual-device \n");

    // Two entries are changed on the way in: 12a5 counts only up to the letter and gives 12, and a
    // difficulty of 9 is lowered to 3.
    const std::pair<const char*, const char*> entries[] = {
        {"Coins", "12a5"}, {"Stars", "7"},      {"Hearts", "2"}, {"UnlimitedHearts", "600"},
        {"Level", "42"},   {"Difficulty", "9"}, {"Undo", "1"},   {"Boomerang", "2"},
        {"Shuffle", "3"},  {"Bomb", "4"},       {"AddSlot", "5"}};
    for (const auto& [input, text] : entries) Enter(input, text);
    // A reference into the live profile, so the checks further down see later edits without
    // fetching it again.
    const state::ProfileData& data = User().Data();
    EXPECT_THAT(std::tie(data.countCoins, data.countStar, data.hearts, data.currentLevelId, data.gameDifficulty),
                FieldsAre(12, 7, 2, 42, 3));
    EXPECT_THAT(std::tie(data.undoCount, data.boomerangCount, data.shuffleCount, data.bombCount, data.addSlotCount),
                FieldsAre(1, 2, 3, 4, 5));
    EXPECT_NEAR(data.unlimitedHeartsTime, 600, 5);

    // Enter first deletes the old text, so the input is empty for a moment. The count staying at 7
    // shows that neither an empty input nor a negative number is stored.
    Enter("Stars", "-3");
    EXPECT_EQ(data.countStar, 7);
    Enter("Level", "5");
    for (const char* noLevel : {"0", "-8"}) Enter("Level", noLevel);
    EXPECT_EQ(data.currentLevelId, 5);
}

TEST_F(PanelTest, SwitchesGoBothWaysAndARestartResetsThem) {
    StartQuietly();
    OpenPanel();
    // Each row holds a button, its label while the switch is on, and a function that reads the
    // real state. Some labels name the state and others the action the next press takes.
    const std::tuple<std::string, std::string, bool (*)()> switches[] = {
        {"CheatMode", "Cheat mode ON", [] { return Root().IsCheatMode; }},
        {"SkipAdvertising", "Skip advertising ON", [] { return Root().GameSettings().SkipAds; }},
        {"DebugConsole", "Disable debug console", [] { return harness::FindNode("LogConsole") != nullptr; }},
        {"FpsSwitch", "Disable fps counter", [] { return Root().MainScene().FpsCounter->IsActive(); }},
        {"BannerSwitch", "Disable banner", [] { return Root().AdvertisingManager().IsBannerShownNow(); }},
    };
    for (const auto& [button, labelWhenOn, isOn] : switches) {
        // The first press has to turn the switch on, so each must start off. Ending on on leaves
        // the restart something to reset.
        for (const bool on : {true, false, true}) {
            Press(button);
            Wait(1);
            EXPECT_EQ(isOn(), on) << button;
            EXPECT_EQ(TextOf(button + "/Label") == labelWhenOn, on) << button;
        }
    }
    // The console shows this line only because the loop above left it switched on.
    frame::Log::Warning("The gate is open");
    Step();
    Shot("panel_switches");
    EXPECT_THAT(TextOf("LogConsole/Lines"), HasSubstr("The gate is open"));

    Drag({0, 0}, {0, 300});  // The banner has pushed the last row out of sight.
    Wait(1);
    EXPECT_TRUE(Restarts("RemoveFlags"));
    for (const auto& [button, label, isOn] : switches) EXPECT_FALSE(isOn()) << button;
}

TEST_F(PanelTest, EachResetRemovesWhatItSays) {
    StartQuietly(R"({"currentLevelId": 3, "countCoins": 40, "countStar": 50})");
    // A function and not a stored pointer, because the restarts below would leave a pointer to the
    // old game's settings.
    const auto firstLocation = [] { return state::FarmSettings::Load(1)->GetLocationSettingsById(1); };
    const auto build = [&] { User().BuildObject(*firstLocation()->GetLocationObjectsSettings().front()); };
    User().SetFlag("keepsake", 1);
    build();
    ASSERT_THAT(firstLocation()->GetAddedLocationObjects(), SizeIs(1));
    OpenPanel();
    EXPECT_TRUE(Restarts("RemoveObjects"));
    EXPECT_THAT(firstLocation()->GetAddedLocationObjects(), IsEmpty());

    Enter("FarmId", "2");
    // Neither a location that does not exist nor one that is not a number may restart the game.
    for (const char* nowhere : {"9", "x"}) {
        Enter("LocationId", nowhere);
        EXPECT_FALSE(Restarts("LoadLocation"));
    }
    Enter("LocationId", "2");
    // Builds the object again, since RemoveObjects has just cleared it and LoadLocation must have
    // something to remove.
    build();
    User().SetLocationCompleted(1, 1);
    EXPECT_TRUE(Restarts("LoadLocation"));
    EXPECT_TRUE(User().IsCurrentLocation(2, 2));
    EXPECT_FALSE(User().IsLocationWasCompleted(1, 1));
    EXPECT_THAT(firstLocation()->GetAddedLocationObjects(), IsEmpty());
    EXPECT_TRUE(User().IsHaveFlag("keepsake"));

    // The flag has survived both earlier restarts and goes only now, while the coins stay until
    // RemoveSaves resets the whole profile.
    EXPECT_TRUE(Restarts("RemoveFlags"));
    EXPECT_FALSE(User().IsHaveFlag("keepsake"));
    EXPECT_EQ(User().GetCountCoins(), 40);

    EXPECT_TRUE(Restarts("RemoveSaves"));
    EXPECT_EQ(User().GetCurrentLevelId(), 1);
    EXPECT_EQ(User().GetCountCoins(), 0);
}

TEST_F(PanelTest, BoardButtonsActOnlyOnTheirOwnBoard) {
    StartQuietly(R"({"currentLevelId": 2, "currentLevelXml": 2})");
    OpenPanel();
    // On the home screen these three must do nothing, not even close the panel. In the level the
    // roles swap: LocationTest is the idle one, and the panel has to stay open for NoMoves to be
    // pressed.
    for (const char* idle : {"WinLevel", "NoMoves", "LoadLevel"}) Press(idle);
    EXPECT_TRUE(IsOpen(TypeDialog::Cheater));
    Press("LocationTest");
    EXPECT_FALSE(IsOpen(TypeDialog::Cheater));

    StartLevel();
    OpenPanel();
    Press("LocationTest");
    Press("NoMoves");
    EXPECT_TRUE(IsOpen(TypeDialog::Lose));
    // A loss brought about from the panel must not be reported as a player's failure.
    EXPECT_THAT(Reports(), Not(Contains(HasSubstr("g_fail_level"))));

    Wait(1);
    Dialogs().RemoveAllDialogs();
    OpenPanel();
    Press("WinLevel");
    EXPECT_TRUE(WaitUntil([] { return IsOpen(TypeDialog::Win); }, 5));
    EXPECT_EQ(User().GetCurrentLevelId(), 3);
}

TEST_F(PanelTest, OpensTheTestDialogAndBuysAnOfferWhosePriceCameLate) {
    // With the store down at the start, the offer has no price and its button reads Buy until the
    // store answers.
    options.store.isDown = true;
    StartQuietly();
    OpenPanel();
    Press("OpenTestDialog");
    Wait(1);
    Shot("test_dialog");
    TapControl("Test/Close");
    EXPECT_FALSE(IsOpen(TypeDialog::Test));
    Wait(1);

    Press("OfferTest");
    EXPECT_EQ(TextOf("coins_2/Label"), "Buy");
    Drive("store ready");
    Step();
    Shot("panel_offers");
    EXPECT_EQ(TextOf("coins_2/Label"), "$4.99");
    Press("coins_2/Buy");
    support::ConfirmPurchase(*this);
    EXPECT_GT(User().GetCountCoins(), 0);
    Press("Close");
    EXPECT_FALSE(IsOpen(TypeDialog::Cheater));
}

}  // namespace
