/*
 * Queues the level files whose number lies between LevelStart and LevelEnd, then loads them one
 * after another from the per-frame update. A load waits until the board is at rest and the delay
 * has run out, and the run stops itself once the queue is empty.
 */
#include "devtools/runners/LevelTest.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "frame/Log.h"
#include "frame/MainController.h"

namespace devtools {

namespace {

constexpr float TimePerLevel = 10;

/// 7 for "Data/Levels/Level_7" and for its part "Data/Levels/Level_7_2"; 0 for any other name.
int LevelNumberOf(std::string_view path) {
    const std::vector<std::string_view> pieces = Split(path, "_");
    return pieces.size() > 1 ? ParseNumber<int>(pieces[1]).value_or(0) : 0;
}

}  // namespace

void LevelTest::Start() {
    if (IsRun()) return;
    Run();
    _pathToXmlFiles.clear();
    for (const std::string& path : Resources::List("Data/Levels", ".xml")) {
        if (const int number = LevelNumberOf(path); number >= LevelStart && number <= LevelEnd)
            _pathToXmlFiles.push_back(path);
    }
}

void LevelTest::OnUpdate() {
    if (!IsRun()) return;
    if (_pathToXmlFiles.empty()) {
        frame::Log::Message("[Test] running levels complete");
        return Stop();
    }
    if (!IsBoardAtRest()) return;
    // Time during which the board is still moving does not count, so the 10 set after a load runs
    // down only on a settled board.
    _delay -= Time::Delta();
    if (_delay > 0) return;
    frame::Root().PathToForceLoadLevel = std::move(_pathToXmlFiles.front());
    _pathToXmlFiles.pop_front();
    LoadPendingLevel();
    _delay = TimePerLevel;
}

}  // namespace devtools
