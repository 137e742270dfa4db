/*
 * Plays the game's tutorials by tapping named controls and checks what they leave in the profile,
 * the reported events and the scene. A test fills in the shared profile and options first and
 * starts the game afterwards, because the start reads them. From there the helpers wait for a
 * tutorial by name, and the test taps the control it is about. The last tests cover tutorials that
 * must close themselves because their target is absent, destroyed or off the screen.
 */
#include "dialogs/persons/PersonPhraseItem.h"
#include "dialogs/tutorial/TutorialController.h"
#include "engine/scene/Sorting.h"
#include "frame/MainController.h"
#include "harness/Profiles.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "state/User.h"
#include "support/Level.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/DialogsController.h"

namespace dialogs {
namespace {

using frame::Root;
using testing::Contains;
using testing::ElementsAre;
using ui::TypeDialog;

class StoryTest : public support::LevelTest {
protected:
    // Assigning a whole new profile drops whatever an earlier start in the same test left there,
    // so it has to come before PrepareProfile and BuildFarm add to it. The flags name the
    // tutorials that the test goes on to wait for.
    void StartWithout(int level, const std::vector<std::string>& flags) {
        profile = {.currentVersionGame = 1};
        PrepareProfile(level, flags);
        harness::BuildFarm(profile, 1, 1, 2);
        Start(profile);
    }

    /// Until its bubble and spotlight are in place.
    void WaitForTutorial(const std::string& name) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the name is
        // printed to show which tutorial never came.
        ASSERT_TRUE(WaitUntil([&] { return Tutorial() == name; })) << name;
        WaitForDialog(TypeDialog::Tutorial);
        Wait(1.6f);
        Shot(name);
    }

    void ReadConversation() {
        ASSERT_TRUE(WaitForDialog(TypeDialog::PersonsDialog));
        // Each tap brings the conversation on until Close can be tapped. Ten taps is the limit, so
        // a conversation that never ends fails at Close instead of looping forever.
        for (int taps = 0; !CanTap("PersonsDialog/Close") && taps < 10; ++taps) {
            Wait(0.8f);
            Tap({0, 300});
        }
        Wait(0.8f);
        TapControl("PersonsDialog/Close");
        Wait(0.5f);
    }

    void BuyOffer(const std::string& object) {
        TapOffer(object);
        Shot("offer_" + object);
        PayForOffer(object);
    }

    /// Where each part of a control is drawn, which a tutorial must leave as it found it.
    static std::vector<std::pair<std::string, int>> SortingOf(std::string_view control) {
        // Comparing two of these lists also compares the number and order of the parts, so a part
        // added or lost shows up as well as a moved one. The control must exist, as the node found
        // is dereferenced at once.
        std::vector<std::pair<std::string, int>> places;
        for (const auto* part : harness::FindNode(control)->GetAllInChildren<engine::Sortable>(true))
            places.emplace_back(part->GetSortingLayer(), part->GetSortingOrder());
        return places;
    }

    void WinAndGoHome() {
        support::WinLevel(*this);
        WaitForDialog(TypeDialog::Win);
        Wait(5);
        // The win dialog can offer either button, so the choice is made from what can be tapped
        // after the wait.
        TapControl(CanTap("Win/Farm") ? "Win/Farm" : "Win/Continue");
    }
};

TEST_F(StoryTest, AFirstLaunchLeadsFromTheCutSceneToTheDogsPresent) {
    Start();
    EXPECT_TRUE(IsOpen(TypeDialog::CutScene));
    ReadConversation();
    WaitForTutorial("start_level_1");
    WinAndGoHome();

    WaitForTutorial("first_build");
    // The flag is still unset while the tutorial is showing and is set once the house is built and
    // the talk after it read. It therefore marks the step as done, not as shown.
    EXPECT_FALSE(User().IsHaveFlag("first_build"));
    EXPECT_FALSE(CanTap("Play"));
    BuyOffer("house");
    WaitForDialog(TypeDialog::ObjectFound);
    TapControl("ObjectFound/Continue");
    Shot("object_found");
    ReadConversation();
    EXPECT_TRUE(User().IsHaveFlag("first_build"));

    WaitForTutorial("play_second_level");
    TapControl("Play");
    WinAndGoHome();

    WaitForTutorial("buying_dog");
    Tap({0, 500});
    Wait(3);
    BuyOffer("dog");
    WaitForDialog(TypeDialog::GettingAnimal);
    Wait(2);
    Shot("new_animal");
    TapControl("GettingAnimal/Continue");
    ReadConversation();
    WaitForDialog(TypeDialog::SpecialRewards);

    // Collects the step numbers in the order they were reported. ElementsAre accepts exactly these
    // four, so a step sent twice or out of turn fails.
    std::vector<std::string> steps;
    for (const platform::Activity& event : Activities("attribution")) {
        if (event.name == "g_tutorial_step") steps.push_back(std::get<std::string>(event.params.at("step_order")));
    }
    EXPECT_THAT(steps, ElementsAre("1", "2", "0", "0"));
}

TEST_F(StoryTest, TheFirstBuildCarriesAGhostOfTheHammerFromTheIconToTheTarget) {
    PrepareProfile(2, {"first_build"});
    harness::BuildFarm(profile, 1, 1, 0);
    profile.countStar = 1;
    Start(profile);
    WaitForTutorial("first_build");
    const Node& guide = *harness::FindNode("Offer_house/Guide");
    EXPECT_FALSE(guide.IsActive());

    TapOffer("house");
    ASSERT_TRUE(guide.IsActive());
    const float way = glm::distance(PartOfOffer("house", "Icon"), PartOfOffer("house", "Target"));
    std::vector<float> left;
    // Fourteen samples 0.15 apart cover 2.1 seconds of the ghost's movement. The largest distance
    // left must equal the whole way from icon to target and the smallest must be zero, each within
    // 1, so the ghost has to be seen at both ends.
    for (int frame = 0; frame < 14; ++frame) {
        Shot(fmt::format("first_build_guide_{:02}", frame));
        left.push_back(glm::distance(PartOfOffer("house", "Ghost"), PartOfOffer("house", "Target")));
        Wait(0.15f);
    }
    EXPECT_NEAR(std::ranges::max(left), way, 1);
    EXPECT_NEAR(std::ranges::min(left), 0, 1);
    EXPECT_GE(std::ranges::count_if(guide.Children(),
                                    [](const Node* dot) { return dot->Name() == "Dot" && dot->IsActive(); }),
              2);

    PayForOffer("house");
    EXPECT_FALSE(guide.IsActive());
}

TEST_F(StoryTest, SkippingShowsEveryEntryOnceOnItsSpeakersSide) {
    Start();
    TapControl("CutScene/Skip");
    WaitForDialog(TypeDialog::PersonsDialog);
    Wait(1);
    TapControl("PersonsDialog/Skip");
    Wait(2);
    Tap({0, 300});
    Wait(1);
    // Four bubbles on alternating sides are the whole conversation. An entry repeated by Skip, or
    // by the tap after it, would appear as a fifth and fail.
    std::vector<bool> onTheLeft;
    for (const auto* bubble : harness::FindNode("PersonsDialog")->GetAllInChildren<PersonPhraseItem>()) {
        onTheLeft.push_back(bubble->IsLeftOrientation());
    }
    EXPECT_THAT(onTheLeft, ElementsAre(true, false, true, false));
    TapControl("PersonsDialog/Close");
    EXPECT_THAT(Events("analytics"), Contains("close_person_dialog").Times(2));
}

TEST_F(StoryTest, TheSeasonPassIsIntroducedUpToItsFirstPrize) {
    StartWithout(20, {"open_battle_pas", "take_first_battle_pas"});
    WaitForTutorial("open_battle_pas");
    TapControl("BattlePasButton");
    WaitForTutorial("take_first_battle_pas");
    TapControl("Link1/Free");
    Wait(1.5f);
    Shot("take_first_battle_pas_2");
    EXPECT_EQ(User().Data().battlePas.prizesConsumed.size(), 1u);
    Tap({0, 0});
    Wait(1);
    EXPECT_EQ(Tutorial(), "");
    EXPECT_EQ(Dialogs().GetCountDialogs(), 1);
}

TEST_F(StoryTest, TheMoneyBoxIsIntroducedAndPaysOnce) {
    StartWithout(25, {"open_money_box", "about_money_box"});
    WaitForTutorial("open_money_box");
    TapControl("MoneyBoxButton");
    WaitForDialog(TypeDialog::MoneyBox);
    // Noted after the dialog has opened but before its tutorial does. The check that the toggle's
    // sorting then changes gives the final comparison its meaning: without it, a tutorial that
    // never touched the sorting would pass too.
    const auto toggle = SortingOf("BannerToggle"), take = SortingOf("MoneyBox/Take");
    WaitForTutorial("about_money_box");
    EXPECT_NE(SortingOf("BannerToggle"), toggle);
    EXPECT_FALSE(CanTap("Take"));
    TapControl("BannerToggle");
    Wait(2);
    Shot("about_money_box_2");
    TapControl("Take");
    Wait(3);
    EXPECT_EQ(Tutorial(), "");
    // The exact sum catches a second payment, which a check for more than zero would miss.
    EXPECT_EQ(User().GetCountCoins(), 100);
    EXPECT_TRUE(User().Data().moneyBox.enableBanner);
    EXPECT_EQ(SortingOf("BannerToggle"), toggle);
    EXPECT_EQ(SortingOf("MoneyBox/Take"), take);
}

TEST_F(StoryTest, AfterAnUpdateTheStarsAreExplainedAndThePromptStartsALevel) {
    // StartWithout writes version 1 into the profile, so a device at version 2 makes this launch
    // an update. The option has to be set before the game starts.
    options.device.version = "2";
    StartWithout(5, {"update_build_for_stars"});
    // The button's parent and sorting are noted before the tutorial opens and compared once the
    // level is running, so a button left under another parent or on another layer fails.
    const Node& play = mainboard::Home().StartLevelButton->GetNode();
    const Node* holder = play.Parent();
    const auto sorting = SortingOf("SafeArea/Play"), stars = SortingOf("Top/Stars");

    WaitForTutorial("update_build_for_stars");
    Tap({0, -400});
    Wait(1);
    Shot("update_build_for_stars_2");
    Tap({0, -400});
    WaitForDialog(TypeDialog::PlayToBuildFarm);
    Wait(2.5f);
    Shot("play_to_build");
    TapControl("Play");
    EXPECT_TRUE(support::WaitForChips(*this));
    EXPECT_EQ(play.Parent(), holder);
    EXPECT_EQ(SortingOf("SafeArea/Play"), sorting);
    EXPECT_EQ(SortingOf("Top/Stars"), stars);
}

TEST_F(StoryTest, HintsOverTheBoardCloseOnAPress) {
    // Only the first pair spells out its type; the element type is deduced from it and the second
    // is converted. Quit ends each game so that the next pass starts a fresh one.
    for (const auto& [level, name] : {std::pair(6, "level_with_coins"), {10, "double_level"}}) {
        StartWithout(level, {name});
        TapControl("Play");
        WaitForTutorial(name);
        Tap({500, 0});
        Wait(1);
        EXPECT_EQ(Tutorial(), "");
        Quit();
    }
}

TEST_F(StoryTest, ATutorialWhoseTargetIsMissingOrDestroyedClosesItself) {
    StartWithout(5, {});
    // None of these four has its target on the home screen at level 5, so each must be gone within
    // a second of being opened.
    for (const char* name : {"about_money_box", "take_first_battle_pas", "open_money_box", "open_battle_pas"}) {
        Root().TutorialController().OpenTutorial(name);
        Wait(1);
        EXPECT_EQ(Tutorial(), "") << name;
    }
    Root().TutorialController().OpenTutorial("first_build");
    WaitForTutorial("first_build");
    // The offer is looked up below the open tutorial and destroyed there, which takes the target
    // away while the tutorial is pointing at it.
    harness::FindNode("Tutorial/Offer_doghouse")->Destroy();
    Wait(1);
    EXPECT_EQ(Tutorial(), "");
}

TEST_F(StoryTest, ATutorialWhoseTargetHasLeftTheScreenClosesItself) {
    StartLevel(12);
    support::WaitForChips(*this);
    Wait(2);
    // The settings dialog is opened first and must still be closable at the end, so the tutorial
    // may leave nothing behind that blocks taps.
    TapControl("GameBoard/Settings");
    Wait(1);
    Root().TutorialController().OpenTutorial("use_undo");
    Wait(2);
    EXPECT_EQ(Root().TutorialController().OpenTutorialName(), "");
    EXPECT_TRUE(CanTap("Settings/Close"));
}

}  // namespace
}  // namespace dialogs
