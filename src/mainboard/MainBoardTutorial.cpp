/*
 * Decides which home screen lesson to show next. CheckNeedTutorial adds the due lessons of a fixed
 * table to a queue, OpenNextTutorial takes the first that is still due, and OpenTutorial tests
 * once more before it shows it. This runs when the board is enabled and again when dialogs close.
 * Being due is worked out afresh from the profile and the home screen each time.
 */
#include "mainboard/MainBoardTutorial.h"

#include <algorithm>

#include "dialogs/tutorial/TutorialController.h"
#include "farm/Farm.h"
#include "farm/locations/Location.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "mainboard/screens/ScreensController.h"
#include "state/User.h"
#include "ui/dialog/DialogsController.h"

namespace mainboard {

using frame::Root;

// The queue holds pointers to entries of the constant table, so they stay valid and can be
// compared to find duplicates.
struct MainBoardTutorial::Lesson {
    const char* name;
    bool (*isDue)();
    bool hidesSideColumns = false;
};

namespace {

constexpr const char* AfterUpdate = "update_build_for_stars";

bool IsUnseen(std::string_view name) {
    return !Root().User().IsHaveFlag(name);
}

bool IsDueAtLevel(int level, const char* name) {
    return Root().TutorialController().CheckNeedTutorialByLevelId(level, name);
}

/// Only a purchase ends the first building lesson, so it must not start unless one can be made.
bool CanBuyFirstOffer() {
    farm::Location* location = farm::CurrentLocation();
    if (!location) return false;
    const auto offered = location->GetLocationObjectsAvailableForBuild();
    const auto affordable = location->GetLocationObjectsAtAnAffordablePrice();
    // Being able to pay for some later offer is not enough; the first one must be affordable. With
    // offers A and B and money only for B, the fronts differ and the lesson waits.
    return !affordable.empty() && affordable.front() == offered.front();
}

/// Every lesson points at something on the home screen.
bool IsHomeInView() {
    return TheBoard().IsEnable && TheBoard().ScreensController->CurrentScreenId() == HomeScreenId;
}

// The order is the priority among lessons that become due together. Those for the battle pass and
// the money box also need their button on the home screen. play_second_level tests no flag of its
// own, so it remains due for as long as the player is at level 2 with the house flag set.
constexpr MainBoardTutorial::Lesson Lessons[] = {
    {AfterUpdate, [] { return IsUnseen(AfterUpdate); }},
    {"first_build", [] { return IsDueAtLevel(2, "first_build") && CanBuyFirstOffer(); }, true},
    {"play_second_level",
     [] { return Root().User().GetCurrentLevelId() == 2 && Root().User().IsHaveFlag("02_build_house"); }},
    {"buying_dog", [] { return IsDueAtLevel(3, "buying_dog"); }},
    {"open_battle_pas", [] { return Home().BattlePasButton && IsUnseen("open_battle_pas"); }},
    {"open_money_box", [] { return Home().MoneyBoxButton && IsUnseen("open_money_box"); }},
};

}  // namespace

void MainBoardTutorial::Init() {
    Root().DialogsController().OnHideAllDialogs.Subscribe(this, &MainBoardTutorial::OnHideAllDialogs);
}

void MainBoardTutorial::CheckNeedTutorial() {
    // News of an update means nothing to a player who has just installed the game.
    if (IsUnseen(AfterUpdate) && !Root().IsNewVersion) Root().User().SetFlag(AfterUpdate, "tutorial");

    for (const Lesson& lesson : Lessons) {
        // A lesson that is already waiting keeps its place and is not added twice.
        if (lesson.isDue() && std::ranges::count(_tutorialData, &lesson) == 0) _tutorialData.push_back(&lesson);
    }
}

void MainBoardTutorial::OpenNextTutorial(float delay) {
    std::erase_if(_tutorialData, [](const Lesson* lesson) { return !lesson->isDue(); });
    // Away from the home screen the lessons stay queued for a later call.
    if (_tutorialData.empty() || !IsHomeInView()) return;
    const Lesson* lesson = _tutorialData.front();
    // Removed before it is shown. If OpenTutorial then turns it down, CheckNeedTutorial can add it
    // again while it is due.
    _tutorialData.pop_front();
    Root().DialogsController().OpenOrQueue(delay, MainBoard::QueuedDelay,
                                           {this, [lesson](float wait) { OpenTutorial(*lesson, wait); }});
}

void MainBoardTutorial::OpenTutorial(const Lesson& lesson, float delay) {
    // Tested again because the opening may have waited behind dialogs, during which the player can
    // have left the home screen or made the purchase.
    if (!IsHomeInView() || !lesson.isDue()) return;
    Callback onStartShow, onStartHide;
    if (lesson.hidesSideColumns) {
        // The two actions are a pair: what the start of the lesson hides, its end brings back.
        onStartShow = [] { Home().HideLeftAndRightHud(true, 0); };
        onStartHide = [] { Home().ShowLeftAndRightHud(true, 0); };
    }
    Root().TutorialController().OpenTutorial(lesson.name, delay, onStartShow, onStartHide, {});
}

void MainBoardTutorial::OnHideAllDialogs(ui::TypeDialog type) {
    // A closing tutorial does not call up the next one, so lessons do not run on from one another.
    if (type == ui::TypeDialog::Tutorial || !TheBoard().IsEnable) return;
    // The dialog that closed may have made a lesson due, so the queue is filled before one is
    // taken from it.
    CheckNeedTutorial();
    OpenNextTutorial(0.5f);
}

}  // namespace mainboard
