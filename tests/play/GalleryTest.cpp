/*
 * Leads a well-filled profile through screens, dialogs, levels, tutorials, stories and farms, once
 * for each pair of language and display. The stops end in Inspect, which takes a picture and
 * checks the visible texts for overflow, size and room. The fixture prepares options and profile
 * before any game runs. Tests then edit the profile and start again to reach a state, and open
 * dialogs directly instead of playing up to them. Dialogs are cleared away between stops, so that
 * one does not show up in the picture of the next.
 */
#include "dialogs/guide/GettingAnimalDialog.h"
#include "dialogs/guide/ObjectFoundDialog.h"
#include "dialogs/tutorial/TutorialController.h"
#include "dialogs/tutorial/TutorialDialog.h"
#include "engine/core/Enum.h"
#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "farm/Farm.h"
#include "farm/animals/Animal.h"
#include "farm/locations/Location.h"
#include "farm/objects/FoundObject.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/TextManager.h"
#include "harness/Profiles.h"
#include "level/boosters/BoosterNames.h"
#include "level/boosters/BuyBoostersDialog.h"
#include "level/boosters/DescriptionBoosterDialog.h"
#include "level/dialogs/BeforeInterstitialDialog.h"
#include "level/hud/GameBoardInterface.h"
#include "mainboard/MainBoard.h"
#include "state/User.h"
#include "state/farm/FarmSettings.h"
#include "support/Level.h"
#include "ui/dialog/DialogsController.h"
#include "ui/dialog/Focus.h"
#include "ui/items/GameItem.h"

// Shows everything that has words on it, in every language and on every shape of screen. With ORVANTA_SHOTS set it
// leaves a picture of each, named LANGUAGE_SCREEN_SUBJECT.
namespace dialogs {
namespace {

using engine::EnumName;
using frame::Root;
using mainboard::TheBoard;
using platform::SystemLanguage;
using ui::TypeDialog;

/// In pixels of a screen 1080 wide: about eight points on a phone.
constexpr float SmallestLegibleFont = 23;
constexpr int TextIdNotice = 83, TextIdCloudIsAhead = 107, TextIdGift = 109;

// The name becomes part of test and picture names, and the banner is switched on through the
// profile.
struct Display {
    const char* name;
    Vec2 size;
    bool hasBanner;
};
/// The plain screen under a banner has the least room.
const Display Displays[] = {
    {"tall", {1080, 2400}, false}, {"wide", {1440, 1920}, false}, {"banner", {1080, 1920}, true}};

using Variant = std::tuple<SystemLanguage, Display>;

// Names both the tests and the pictures, as in English_tall. GoogleTest accepts letters, digits
// and underscores here, and needs each name to be unique.
std::string NameOf(const Variant& variant) {
    return fmt::format("{}_{}", EnumName(std::get<SystemLanguage>(variant)), std::get<Display>(variant).name);
}

std::vector<std::string> NamesIn(const char* folder, const char* extension) {
    std::vector<std::string> names = engine::Resources::List(folder, extension);
    // Cuts the folders off, so "Prefabs/Farms/FoundObjects/Key" becomes "Key". Without a slash
    // rfind gives npos, npos + 1 wraps to 0, and nothing is erased.
    for (std::string& name : names) name.erase(0, name.rfind('/') + 1);
    return names;
}

class GalleryTest : public support::LevelTest, public testing::WithParamInterface<Variant> {
protected:
    GalleryTest() {
        const auto& [language, display] = GetParam();
        options.device.language = language;
        options.screen = display.size;
        // Far enough for every feature, and with long numbers on the counters.
        profile = harness::SeasonedProfile(27);
        profile.countCoins = 12'450;
        profile.countStar = 12;
        profile.hearts = 3;
        profile.timeToRegenerateHeart = 1200;
        profile.undoCount = profile.bombCount = 12;
        profile.starChest.countStar = 7;
        profile.moneyBox.enableBanner = display.hasBanner;
        // Saved at the very moment the game starts, so there is no absence to make up for and the
        // hearts and their timer stay as set above.
        profile.timeStamp = options.startTime;
        harness::BuildFarm(profile, 1, 1, 5);
    }

    // Brings up a fresh game from the profile member, so edits to the profile take effect here and
    // whatever the last game changed is dropped. It may be called any number of times in a test.
    // Dialogs that open by themselves at the start are closed.
    void StartAtHome() {
        if (IsRunning()) Quit();
        Start(profile.ToJson(false));
        CloseDialogs();
        Wait(1);
    }

    void StartPlaying() {
        StartAtHome();
        TapControl("Play");
        support::WaitForChips(*this);
    }

    void CloseDialogs() {
        // This one has an animal to hand back.
        if (ui::Dialog* borrower = Dialogs().SearchDialogByType(TypeDialog::GettingAnimal)) {
            // Hiding takes the regular way out, and the second of waiting lets it finish before
            // the rest is removed at a stroke.
            borrower->Hide();
            Wait(1);
        }
        Dialogs().RemoveAllDialogs();
        // Tells those who wait for a closing that the dialogs are gone. The type is the same
        // whatever was open.
        Dialogs().OnHideDialog(TypeDialog::PersonsDialog);
        Dialogs().OnHideAllDialogs(TypeDialog::PersonsDialog);
    }

    // The settling time lets animations come to rest; a short one catches what soon disappears
    // again. One bad text does not stop the others from being checked.
    void Inspect(std::string_view subject, float settlingTime = 1.5f) {
        SCOPED_TRACE(subject);
        Wait(settlingTime);
        Shot(fmt::format("{}_{}", NameOf(GetParam()), subject));
        // The room for text starts at the lower edge of the screen and is as high as the safe
        // area, so a text beyond that height counts as cut off even though it is on the screen.
        Rect room = engine::Screen::Bounds();
        room.max.y = room.min.y + Root().HeightSafeArea;
        for (const harness::VisibleText& text : harness::VisibleTexts()) {
            const std::string what = text.path + ": " + text.text;
            EXPECT_FALSE(text.overflows) << what;
            EXPECT_GE(text.fontSize, SmallestLegibleFont) << what;
            // Scrolling texts may well be out of view, and the banner has its place outside the
            // room. Both are still held to the checks above.
            if (text.scrolls || text.path.starts_with("AdBanner")) continue;
            EXPECT_TRUE(room.Contains(text.area.min) && room.Contains(text.area.max)) << "Cut off: " << what;
        }
    }

    /// Inspects the dialog that has just been opened, and closes it.
    void InspectDialog(TypeDialog type, std::string_view variety = {}, float settlingTime = 1.5f) {
        WaitForDialog(type);
        // The variety tells apart several pictures of one dialog type, as in EventOffer_1 and
        // EventOffer_2.
        Inspect(fmt::format("{}{}{}", EnumName(type), variety.empty() ? "" : "_", variety), settlingTime);
        CloseDialogs();
    }

    static Rect Light(const TutorialDialog& dialog) { return dialog.GetFocus().GetNode().Find("Cutout")->WorldRect(); }

    /// Where a player would press to go on: on what the spotlight shows, or anywhere while it is off.
    void TapTheLight(const TutorialDialog& dialog) {
        Tap(Light(dialog).Center());
        Wait(1.5f);
    }

    /// Where what the step points at is drawn, or the light where it points at nothing.
    static std::optional<Rect> Pointed(const TutorialDialog& dialog) {
        if (const Node* target = dialog.FocusedNode()) return harness::DrawnArea(*target);
        // A light no wider than 1 counts as switched off.
        return Light(dialog).Size().x > 1 ? std::optional(Light(dialog)) : std::nullopt;
    }

    /// The speaker stands beside what the step points at, never over it.
    static void ExpectBubbleBesideTheTarget(const TutorialDialog& dialog, const std::string& step) {
        const std::optional<Rect> pointed = Pointed(dialog);
        if (!pointed) return;
        for (const char* part : {"Paper", "NameTag"}) {
            const Rect rect = dialog.GetNode().Find(part)->WorldRect();
            EXPECT_FALSE(rect.Overlaps(*pointed)) << step << ": " << part;
        }
    }

    void InspectTutorial(const std::string& name) {
        // A tutorial the game has started by itself is taken as it is, not opened a second time.
        if (Tutorial() != name) Root().TutorialController().OpenTutorial(name);
        ASSERT_TRUE(WaitForDialog(TypeDialog::Tutorial)) << name;
        // The assertion above guarantees a dialog here; one of another class makes the cast throw.
        auto& dialog = dynamic_cast<TutorialDialog&>(*Dialogs().SearchDialogByType(TypeDialog::Tutorial));
        for (int number = 0; const TutorialPhrase& phrase : dialog.GetTutorialData().TutorialPhrases) {
            // The first phrase is there without a tap, and each later one needs one. The increment
            // also makes the picture numbers start at 1.
            if (number++ > 0) TapTheLight(dialog);
            Inspect(fmt::format("tutorial_{}_{}", name, number), 2);
            // Finding the phrase on the screen proves that the tap really led on to this step.
            EXPECT_THAT(Texts(), testing::Contains(frame::Tr(phrase._textId))) << name;
            ExpectBubbleBesideTheTarget(dialog, fmt::format("{} {}", name, number));
        }
        // The last phrase is not tapped, so the tutorial is ended from here.
        dialog.Hide(true);
        Wait(1);
    }
};

TEST_P(GalleryTest, Screens) {
    // The country has to be set before the start, as it brings up the consent. StartAtHome would
    // go on to close dialogs before it could be inspected.
    options.device.country = "de";
    Start(profile.ToJson(false));
    Inspect("consent", 0);
    TapControl("Agree");
    Wait(2);
    CloseDialogs();
    for (const std::string screen : {"MoreGames", "Store", "Locations", "Settings", "Home"}) {
        TapControl("Navigation/" + screen);
        Inspect("screen_" + screen);
        // The other three are longer than a screen, and each drag goes on from where the last one
        // left the list.
        if (screen == "Home" || screen == "Settings") continue;
        for (const char* page : {"_2", "_3"}) {
            Drag({0, -600}, {0, 500}, 1);
            Inspect("screen_" + screen + page);
        }
    }
}

TEST_P(GalleryTest, HomeDialogs) {
    StartAtHome();
    for (const TypeDialog type : {TypeDialog::PlayToEarnStars, TypeDialog::PlayToBuildFarm, TypeDialog::BuyHearts,
                                  TypeDialog::Rate, TypeDialog::ComingSoon, TypeDialog::Wait, TypeDialog::MoneyBox,
                                  TypeDialog::BattlePas, TypeDialog::Cheater, TypeDialog::Test}) {
        Dialogs().OpenDialog(type);
        InspectDialog(type, {}, 2.5f);
    }
    for (const TypeDialog type : {TypeDialog::BattlePasAbout, TypeDialog::BattlePasBuy}) {
        // These two open on top of BattlePas. InspectDialog closes everything, so the lower dialog
        // is opened anew in each round.
        Dialogs().OpenDialog(TypeDialog::BattlePas);
        Dialogs().OpenDialog(type, 1);
        InspectDialog(type, {}, 2.5f);
    }
    Dialogs().OpenInfoDialog(TextIdNotice, TextIdCloudIsAhead);
    InspectDialog(TypeDialog::Info);

    const state::RewardsData rewards = state::User::GetRewardForCompletingLocation();
    TheBoard().OpenSpecialRewardsDialog(frame::Tr(TextIdGift), rewards, 0);
    InspectDialog(TypeDialog::SpecialRewards, {}, 4);
    TheBoard().OpenLocationCompletedDialog(rewards, false, 0);
    InspectDialog(TypeDialog::LocationComplete, {}, 4);
    TheBoard().OpenStarChestDialog(state::StarChest::GetRewardsData(), 0);
    InspectDialog(TypeDialog::StarChest, {}, 4);
}

TEST_P(GalleryTest, Wheel) {
    StartAtHome();
    Dialogs().OpenDialog(TypeDialog::Roulette);
    Inspect("Roulette", 3);
    TapControl("Roulette/FreeSpin");
    // The long settling time covers the turning of the wheel and the prize after it.
    Inspect("Roulette_gold", 14);

    // The spin just made is not in the profile member, so the waiting state is written there and a
    // new game is started from it.
    profile.roulette.timeUntilFreeSpin = 40'000;
    StartAtHome();
    Dialogs().OpenDialog(TypeDialog::Roulette);
    Inspect("Roulette_waiting", 3);
}

TEST_P(GalleryTest, Offers) {
    using state::EventOffers;
    // An empty history and a long time without an offer leave no earlier offer in the way of the
    // first.
    profile.eventOffers.showHistory.clear();
    profile.eventOffers.timeWithoutOffer = 1e6;
    for (int number = 0; const std::string_view sku : {EventOffers::beginer_pack_sku, EventOffers::sale_1_sku,
                                                       EventOffers::sale_2_sku, EventOffers::sale_3_sku}) {
        StartAtHome();
        TheBoard().OpenOfferDialog(*Root().User().EventOffers().GetEventDataBySku(sku), 0);
        InspectDialog(TypeDialog::EventOffer, std::to_string(++number));
        // The offer's dialog is closed by now, so this shows the home screen while the offer runs.
        Inspect(fmt::format("home_with_offer_{}", number));
        // The next launch then takes this offer as already shown.
        profile.eventOffers.showHistory.emplace_back(sku);
    }
}

TEST_P(GalleryTest, Level) {
    StartPlaying();
    // Taps that make no match leave moves for the Undo further down to take back.
    support::TapWithoutMatching(*this, 3);
    Inspect("level");
    for (const level::TypeBooster booster : level::AllBoosters) {
        const std::string name = level::BoosterKey(booster);
        Board().GameBoardInterface->CreateWarningPanel(booster);
        // The warning is inspected early, while the panel is still up.
        Inspect("refusal_" + name, 0.5f);
        Dialogs().Open<level::BuyBoostersDialog>(TypeDialog::BuyBoosters, 0, booster);
        InspectDialog(TypeDialog::BuyBoosters, name);
        Dialogs().Open<level::DescriptionBoosterDialog>(TypeDialog::DescriptionBooster, 0, booster);
        InspectDialog(TypeDialog::DescriptionBooster, name);
        Wait(1);
        // The flag for the first use of a booster is also the name of its tutorial.
        InspectTutorial(level::FirstUseFlag(booster));
    }
    for (const char* name : {"start_level_1", "level_with_coins", "double_level"}) InspectTutorial(name);

    Board().UseBooster(level::TypeBooster::Undo);
    // Taken while the booster is at work; the chips have to settle again before anything else is
    // opened.
    Inspect("ActionBooster", 0.6f);
    support::WaitForChips(*this);
    for (const TypeDialog type : {TypeDialog::Settings, TypeDialog::TimeIsOver}) {
        Dialogs().OpenDialog(type);
        InspectDialog(type);
    }
    // The store opens over the dialog it is given, and both are closed after the picture.
    Dialogs().OpenStoreDialog(Dialogs().OpenDialog(TypeDialog::TimeIsOver));
    InspectDialog(TypeDialog::Store);
    Dialogs().Open<level::BeforeInterstitialDialog>(TypeDialog::BeforeInterstitial, 0, "interstitial");
    InspectDialog(TypeDialog::BeforeInterstitial, {}, 0.5f);

    // Something to lose brings up the warning.
    Board().GameProgress.CollectedBattlePassKeyInLevel = 3;
    support::LoseLevel(*this);
    WaitForDialog(TypeDialog::Lose);
    // Not InspectDialog, which would close the dialog: its own button has to be tapped to reach
    // the next state.
    Inspect("Lose");
    TapControl("Lose/Close");
    Inspect("Lose_restart");

    // A level against the clock.
    profile.currentLevelId = profile.currentLevelXml = 26;
    // Leaves the lost game behind and starts a new one at the level just set.
    StartPlaying();
    Inspect("level_with_coins", 0);
    support::WinLevel(*this);
    InspectDialog(TypeDialog::Win, {}, 6);
}

TEST_P(GalleryTest, HomeTutorials) {
    StartAtHome();
    for (const char* name :
         {"buying_dog", "play_second_level", "update_build_for_stars", "open_battle_pas", "open_money_box"}) {
        InspectTutorial(name);
    }
    for (const auto& [host, name] :
         {std::pair(TypeDialog::BattlePas, "take_first_battle_pas"), {TypeDialog::MoneyBox, "about_money_box"}}) {
        // These tutorials belong to a dialog, which has to be open underneath. InspectTutorial
        // hides the tutorial alone, so the host is closed separately.
        Dialogs().OpenDialog(host);
        Wait(2);
        InspectTutorial(name);
        CloseDialogs();
    }
}

TEST_P(GalleryTest, FirstBuild) {
    // Where every player meets it: back from the first level, with the star for the first offer.
    const bool hasBanner = profile.moneyBox.enableBanner;
    // Replaces the whole profile, so the banner setting of this variant is carried over by hand.
    profile = harness::SeasonedProfile(2);
    profile.moneyBox.enableBanner = hasBanner;
    // A seasoned profile has this tutorial behind it; without the flag the game opens it again.
    harness::ClearFlag(profile, "first_build");
    harness::BuildFarm(profile, 1, 1, 0);
    profile.countStar = 1;
    // StartAtHome would close the tutorial that is awaited here.
    Start(profile.ToJson(false));
    ASSERT_TRUE(WaitUntil([] { return Tutorial() == "first_build"; }));
    InspectTutorial("first_build");
}

TEST_P(GalleryTest, Story) {
    StartAtHome();
    for (const std::string& name : NamesIn("Data/PersonsDialogs", ".json")) {
        TheBoard().OpenPersonsDialog(name, 0);
        Wait(1.2f);
        TapControl("PersonsDialog/Skip");
        Wait(1.5f);
        // Once the talk has been skipped to its end, the dialog must offer a way out.
        EXPECT_TRUE(CanTap("PersonsDialog/Close")) << name;
        // The waits above have let it settle, so the picture is taken at once.
        InspectDialog(TypeDialog::PersonsDialog, name, 0);
    }
    for (const std::string& name : NamesIn("Prefabs/Farms/FoundObjects", ".xml")) {
        if (name == "FoundObject") continue;
        Node& farm = Root().MainScene().Farm->GetNode();
        auto* found = Prefab("Prefabs/Farms/FoundObjects/" + name).Instantiate<farm::FoundObject>(farm);
        // Lifts the object into the layer of the dialogs, high enough to be drawn over the one
        // that presents it.
        found->GameItem().SetSortingLayerAndOrder("Dialogs", 1000);
        Dialogs().Open<ObjectFoundDialog>(TypeDialog::ObjectFound, 0, *found, nullptr);
        InspectDialog(TypeDialog::ObjectFound, name, 4);
    }
    TheBoard().OpenCutScene(0);
    // Three moments of one running scene, 3.6 seconds apart.
    for (const char* moment : {"CutScene_1", "CutScene_2", "CutScene_3"}) Inspect(moment, 3.6f);
}

TEST_P(GalleryTest, Farms) {
    // Returns to the flags of a fresh profile, dropping whatever building the farm in the
    // constructor may have set.
    profile.flags = harness::SeasonedProfile(profile.currentLevelId).flags;
    for (const auto& [farmId, locationId] : {std::pair(1, 1), {1, 2}, {1, 3}, {2, 1}, {2, 2}}) {
        const auto& locations = state::FarmSettings::Load(farmId)->LocationSettings();
        std::vector<std::string> objects;
        // Locations are numbered from 1, the list from 0. The objects come in the order in which
        // they are offered, which the loop below relies on.
        for (const auto& object : locations[locationId - 1]->GetLocationObjectSettingsSortingByGroup()) {
            objects.push_back(object->GetName());
        }
        // Each offer takes a launch, so all of them are seen only where there is least room.
        const int count = std::ssize(objects);
        // With the first "built" objects standing, objects[built] is the next on offer. For 8
        // objects this makes 8 launches under the banner, with built from 0 to 7, and a single one
        // with 7 elsewhere.
        for (int built = std::get<Display>(GetParam()).hasBanner ? 0 : count - 1; built < count; ++built) {
            harness::BuildFarm(profile, farmId, locationId, built);
            StartAtHome();
            const std::string offer = "Offer_" + objects[built];
            TapControl(offer + "/Button");
            Inspect(offer, 0.8f);
        }
        // The last launch is still running here, with all but one object built. The dialog borrows
        // the animal, and InspectDialog has it handed back before the next one is taken.
        for (const auto& animal : farm::CurrentLocation()->Animals()) {
            animal->Pause();
            Dialogs().Open<GettingAnimalDialog>(TypeDialog::GettingAnimal, 0, *animal);
            InspectDialog(TypeDialog::GettingAnimal, animal->GetName());
        }
    }
}

// Four languages on three displays make twelve runs of each test.
INSTANTIATE_TEST_SUITE_P(Every, GalleryTest,
                         testing::Combine(testing::Values(SystemLanguage::English, SystemLanguage::Russian,
                                                          SystemLanguage::French, SystemLanguage::German),
                                          testing::ValuesIn(Displays)),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace dialogs
