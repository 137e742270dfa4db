/*
 * Lets a bot play a range of levels and counts the wins and losses. `OnUpdate` waits out the
 * delay, then either judges an open dialog or, with the board at rest, clicks the best chip.
 * `CheckResult` replays the level until its attempts are used up, then records a line and moves on
 * to the next level or stops.
 */
#include "devtools/runners/LevelAbTest.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/text/Labels.h"
#include "level/GameBoard.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "state/User.h"
#include "ui/dialog/DialogsController.h"

namespace devtools {

using frame::Log;
using frame::Root;
using ui::TypeDialog;

namespace {

// Game time, so at speed 100 the wait between moves is about 0.02 real seconds.
constexpr float TimePerMove = 2;
constexpr int DeckPartnerWeight = 10;
constexpr int FreePartnerWeight = 5;

std::filesystem::path ResultsFile() {
    return platform::Platform::Current().device.DataFile("Test/LevelAbTest.txt");
}

}  // namespace

void LevelAbTest::Start() {
    // Must come first, because it brings `LevelStart` into the range that `StartLevel` relies on
    // below.
    Run();
    Difficulty = std::clamp(Difficulty, 0, state::User::GetMaxGameDifficulty());
    Attempt = std::max(Attempt, 1);
    Root().MainScene().Info->GetNode().SetActive(true);

    // A failure here shows when the first line is written.
    std::error_code ignored;
    std::filesystem::create_directories(ResultsFile().parent_path(), ignored);
    std::filesystem::remove(ResultsFile(), ignored);
    _results.clear();
    StartLevel(LevelStart);
}

void LevelAbTest::Stop() {
    LevelRunner::Stop();
    Root().MainScene().Info->GetNode().SetActive(false);
}

void LevelAbTest::OnUpdate() {
    if (!IsRun()) return;
    if (_delay > 0) {
        _delay -= Time::Delta();
    } else if (Root().DialogsController().GetCountActiveDialogs() > 0) {
        CheckResult();
    } else if (IsBoardAtRest()) {
        level::GameBoard& board = level::CurrentBoard();
        if (const level::ChipInfo* chip = ChooseChip(board.ChipsController)) board.ClickOnChip(*chip);
        _delay = TimePerMove;
    }
}

level::ChipInfo* LevelAbTest::ChooseChip(const level::ChipModel& chips) {
    const level::ChipList freeChips = chips.GetChipsInMap(true, true), deck = chips.GetChipsInDeck(true);
    // One partner in the deck and one free partner add up to 15 and beat two free partners, which
    // give 10. Among equal weights the first chip in the list is taken.
    const auto weight = [&](const level::ChipInfo* chip) {
        const auto isPartner = [&](const level::ChipInfo* other) { return chips.CheckMatchChip(*chip, *other); };
        return DeckPartnerWeight * std::ranges::count_if(deck, isPartner) +
               FreePartnerWeight * std::ranges::count_if(freeChips, isPartner);
    };
    return freeChips.empty() ? nullptr : *std::ranges::max_element(freeChips, {}, weight);
}

void LevelAbTest::CheckResult() {
    const ui::DialogsController& dialogs = Root().DialogsController();
    // The time-is-over dialog is counted as a win.
    const bool isWin = dialogs.IsHaveDialog(TypeDialog::Win) || dialogs.IsHaveDialog(TypeDialog::TimeIsOver);
    // Some other dialog is open. Nothing is counted, and the bot waits until it has gone.
    if (!isWin && !dialogs.IsHaveDialog(TypeDialog::Lose)) return;

    ++(isWin ? _levelData.CountWin : _levelData.CountLose);
    // With `Attempt` at 1, the first result raises the counter to 1 and the level restarts; the
    // second raises it to 2 and the level is finished.
    if (++_levelData.Attempt <= Attempt) return RestartLevel();
    _results += BuildLine(false, false) + '\n';
    // Rewrites the file with all lines so far after each level, so a run that is stopped early
    // keeps its finished levels.
    WriteResults();
    _levelData.LevelId < LevelEnd ? StartLevel(_levelData.LevelId + 1) : Stop();
}

void LevelAbTest::StartLevel(int levelId) {
    // Only the id is given, which sets the counters back to zero.
    _levelData = {levelId};
    RestartLevel();
}

void LevelAbTest::RestartLevel() {
    // The result dialog has to go, or the next update would count the same result again.
    Root().DialogsController().RemoveAllDialogs();
    Root().ForceLoadLevel = _levelData.LevelId;
    LoadPendingLevel();
    Root().MainScene().Info->SetText(BuildLine(true, true));
    Log::Message("[LevelAbTest]={}", BuildLine(false, true));
}

void LevelAbTest::WriteResults() const {
    if (const std::error_code error = platform::ReplaceFile(ResultsFile(), _results)) {
        Log::Warning("[LevelAbTest]=Could not write {}: {}", ResultsFile().string(), error.message());
    }
}

// Without `pretty` and `detailed`, three wins and two losses on level 5 give "Level:5 Win:3
// Lose:2".
std::string LevelAbTest::BuildLine(bool pretty, bool detailed) const {
    const std::string_view gap = pretty ? " \n" : " ";
    const std::string count = detailed ? fmt::format("Count:{}/{}{}", _levelData.Attempt, Attempt, gap) : "";
    return fmt::format("Level:{}{}{}Win:{}{}Lose:{}", _levelData.LevelId, gap, count, _levelData.CountWin, gap,
                       _levelData.CountLose);
}

}  // namespace devtools
