/*
 * Keeps a queue of tutorial names and opens them one at a time, oldest first. Entering a level
 * queues at most one tutorial about the level, which opens once the chips are built; a booster's
 * tutorial is queued and the queue advanced in the same call. User flags keep most tutorials from
 * being queued again.
 */
#include "level/GameBoardTutorial.h"

#include "devtools/TestManager.h"
#include "dialogs/tutorial/TutorialController.h"
#include "frame/MainController.h"
#include "level/boosters/BoosterNames.h"
#include "level/rules/ChipsController.h"
#include "state/User.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogsController.h"

namespace level {

using frame::Root;

namespace {

const std::string FirstLevel = "start_level_1", LevelWithCoins = "level_with_coins", DoubleLevel = "double_level";

ui::Dialog* FindTutorialDialog() {
    return Root().DialogsController().SearchDialogByType(ui::TypeDialog::Tutorial);
}

/// These two follow a move, and wait for its chip to land.
float GetDelayForShow(const std::string& name) {
    return name == FirstUseFlag(TypeBooster::Undo) || name == FirstUseFlag(TypeBooster::Boomerang) ? 0.5f : 0;
}

}  // namespace

bool GameBoardTutorial::IsFirstLevelUntaught() {
    return Root().TutorialController().CheckNeedTutorialByLevelId(1, FirstLevel);
}

void GameBoardTutorial::OnLevelEntered() {
    const state::User& user = Root().User();
    // What an abandoned level left behind would teach the wrong thing here.
    std::erase_if(_queue, [](const std::string& name) { return !name.starts_with("use_"); });
    // The order is a priority: a level with both coins and further parts teaches coins first, and
    // the parts wait for a later level.
    if (IsFirstLevelUntaught()) {
        _queue.push_back(FirstLevel);
    } else if (_chips.IsLevelWithCoins() && !user.IsHaveFlag(LevelWithCoins)) {
        _queue.push_back(LevelWithCoins);
    } else if (_chips.IsLevelHaveAdditionalLevels() && !user.IsHaveFlag(DoubleLevel)) {
        _queue.push_back(DoubleLevel);
    }
}

void GameBoardTutorial::OnDescriptionBooster(TypeBooster type) {
    if (!Root().User().IsHaveFlag(FirstUseFlag(type))) _queue.push_back(FirstUseFlag(type));
    // Opens the head of the queue, which may be an older entry than this booster, and does so even
    // if nothing was added.
    OpenNextTutorial();
}

void GameBoardTutorial::OnLevelEnded() {
    if (ui::Dialog* tutorial = FindTutorialDialog()) tutorial->Hide(true);
}

// `_lastOpened` keeps its value after the dialog closes, so the dialog itself must be looked for
// too.
bool GameBoardTutorial::IsPlayedOnBoard() const {
    return FindTutorialDialog() &&
           (_lastOpened == FirstLevel || _lastOpened == LevelWithCoins || _lastOpened == DoubleLevel);
}

void GameBoardTutorial::OpenNextTutorial() {
    // During a test run the names stay queued.
    if (_queue.empty() || Root().TestManager().IsRun()) return;
    _lastOpened = std::move(_queue.front());
    _queue.pop_front();
    Root().TutorialController().OpenTutorial(_lastOpened, GetDelayForShow(_lastOpened));
}

}  // namespace level
