/*
 * Moves the player through the levels and adapts the difficulty. `currentLevelId` is the level
 * number and keeps growing, `currentLevelXml` is the level file and stops at the last one, and
 * `repeatLevelXml` then cycles through old files. `LevelStarted` opens an attempt, and a pass,
 * failure or cancellation closes it. Streaks of wins and losses move the difficulty.
 */
#include "frame/Log.h"
#include "state/RootLinks.h"
#include "state/User.h"
#include "state/profile/Counting.h"
#include "state/settings/GameSettings.h"

namespace state {

namespace {

/// From this level on the difficulty follows the player's streaks.
constexpr int FirstAdaptiveLevel = 8;
constexpr int WinsPerStepUp = 2;

// Up to level 25 two losses in a row ease the game by a step, and from 26 on it takes three.
int LossesPerStepDown(int levelId) {
    return levelId <= 25 ? 2 : 3;
}

}  // namespace

void User::IncrementLevelId(bool needUpdateLabel) {
    // While a test difficulty is set, winning does not move the player on.
    if (root::LevelTestDifficulty()) return;
    AddTo(_data.currentLevelId, 1);
    root::ReportLevel(_data.currentLevelId);
    IncrementLevelXml();
    if (needUpdateLabel) OnChangeLevel();
}

void User::SetLevelId(int id, bool needUpdateLabel) {
    _data.currentLevelId = std::clamp(id, 1, MaxCount);
    SetLevelXml(id);
    if (needUpdateLabel) OnChangeLevel();
}

void User::IncrementLevelXml() {
    SetLevelXml(_data.currentLevelXml + 1);
}

void User::SetLevelXml(int id) {
    const int lastFile = GameSettings::Instance().MaxCountLevel;
    _data.newLevelsAreOver = id > lastFile;
    // With 100 files, an id of 101 sets `newLevelsAreOver` and keeps 100 here, so the next
    // increment gives 101 again and picks another repeat. `std::min` comes last so that a
    // `lastFile` of 0 gives 0; `std::clamp` would have its bounds crossed.
    _data.currentLevelXml = std::min(std::max(id, 1), lastFile);
    if (_data.newLevelsAreOver) {
        GenerateRepeatLevelXml();
    } else {
        _data.repeatLevelXml = -1;
    }
    MarkDirty();
}

void User::GenerateRepeatLevelXml() {
    const GameSettings& settings = GameSettings::Instance();
    int& file = _data.repeatLevelXml;
    // With 100 files and a start at 20, -1 becomes 20, then 21 and so on to 100, and then 20
    // again.
    file = file > 0 && file < settings.MaxCountLevel ? file + 1 : settings.StartLevelToRepeat;
    MarkDirty();
}

void User::LevelStarted() {
    if (std::exchange(_data.levelStarted, true)) return;
    frame::Log::Message("LevelStarted");
    MarkDirty();
}

void User::LevelPassed() {
    // Clearing the mark while testing it lets each started level be passed or failed only once.
    if (!std::exchange(_data.levelStarted, false)) return;
    if (std::exchange(_needHeartBack, false)) IncrementCountHearts(1, true);
    // Positive values count wins in a row and negative ones losses, so a win turns -3 into 1 and 3
    // into 4.
    _data.gameResult = std::clamp(_data.gameResult + 1, 1, MaxCount);
    AddTo(_data.countLevelPassed, 1);
    _data.countLevelFailed = 0;
    // Must follow the update of `countLevelPassed`, which decides whether a step is due.
    UpDifficulty();
    frame::Log::Message("LevelPassed");
    MarkDirty();
}

void User::LevelFailed() {
    if (!std::exchange(_data.levelStarted, false)) return;
    _needHeartBack = false;
    _data.gameResult = std::clamp(_data.gameResult - 1, -MaxCount, -1);
    _data.countLevelPassed = 0;
    AddTo(_data.countLevelFailed, 1);
    DownDifficulty();
    frame::Log::Message("LevelFailed");
    MarkDirty();
}

// Leaves both streaks and the difficulty alone.
void User::LevelCancelled() {
    _data.levelStarted = false;
    if (std::exchange(_needHeartBack, false)) IncrementCountHearts(1, true);
    MarkDirty();
}

int User::GetCurrentGameDifficulty() const {
    return root::LevelTestDifficulty().value_or(_data.gameDifficulty);
}

int User::GetMinGameDifficulty() const {
    return _data.currentLevelId >= FirstAdaptiveLevel ? 1 : 0;
}

void User::SetDifficulty(int value) {
    _data.gameDifficulty = std::clamp(value, GetMinGameDifficulty(), GetMaxGameDifficulty());
    MarkDirty();
}

void User::UpDifficulty() {
    if (_data.currentLevelId >= FirstAdaptiveLevel && _data.countLevelPassed % WinsPerStepUp == 0) {
        SetDifficulty(_data.gameDifficulty + 1);
    }
}

void User::DownDifficulty() {
    const int level = _data.currentLevelId;
    // The streak has just been raised to at least 1, so 0 never passes as a multiple. At level 30
    // the third and sixth losses in a row each take a step down.
    if (level >= FirstAdaptiveLevel && _data.countLevelFailed % LossesPerStepDown(level) == 0) {
        SetDifficulty(_data.gameDifficulty - 1);
    }
}

}  // namespace state
