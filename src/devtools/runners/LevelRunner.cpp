/*
 * Prepares and ends a run for the runners built on it, and loads the level they ask for. The speed
 * acts through the global time scale, so it affects the whole game until `Stop` sets it back.
 */
#include "devtools/runners/LevelRunner.h"

#include "engine/core/Time.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "level/GameBoard.h"
#include "state/settings/GameSettings.h"

namespace devtools {

using frame::Root;
using frame::StateBoard;

namespace {

constexpr int MaxSpeed = 100;

}  // namespace

void LevelRunner::Run() {
    const int lastLevel = Root().GameSettings().MaxCountLevel;
    LevelStart = std::clamp(LevelStart, 1, lastLevel);
    // Uses the corrected start as its lower limit, so a range from 8 to 3 becomes the single level
    // 8.
    LevelEnd = std::clamp(LevelEnd, LevelStart, lastLevel);
    // A speed out of range becomes 1 and not the nearest limit: 150 gives 1.
    if (Speed < 1 || Speed > MaxSpeed) Speed = 1;
    Time::Scale = static_cast<float>(Speed);
    _delay = 0;
    _isRun = true;
}

void LevelRunner::Stop() {
    // Stopping an idle runner leaves the time scale alone, which may belong to another one.
    if (std::exchange(_isRun, false)) Time::Scale = 1;
}

bool LevelRunner::IsBoardAtRest() {
    const StateBoard state = level::CurrentBoard().StateBoard;
    return state == StateBoard::None || state == StateBoard::Complete;
}

void LevelRunner::LoadPendingLevel() {
    if (level::CurrentBoard().IsEnable) {
        level::CurrentBoard().OnRestartBoard(false);
    } else {
        Root().MainScene().EnableGameBoard(true, 0);
    }
}

}  // namespace devtools
