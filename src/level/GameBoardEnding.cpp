/*
 * Takes a level from its last chip to the next start. A pass either loads the next part after a
 * short pause or goes to `WinLevel`, which credits the player, hides what is left and opens the
 * Win dialog. A loss only reports; the board is cleared later, by `OnRestartBoard`. Restarting,
 * continuing and changing parts go through `MakeClearBoard`, which empties the deck, hides the
 * chips, runs `ClearBoard` and then calls the loader it was given.
 */
#include "frame/MainController.h"
#include "level/GameBoard.h"
#include "level/chips/ChipObject.h"
#include "level/deck/Deck.h"
#include "level/dialogs/lose/LoseDialog.h"
#include "level/dialogs/win/WinDialog.h"
#include "level/hud/GameBoardInterface.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsflyerProvider.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"
#include "ui/dialog/DialogsController.h"

namespace level {

using frame::Root;
using frame::StateBoard;
using services::AppsflyerProvider;
using ui::TypeDialog;

namespace {

// Chips hide outwards from the origin and upwards through the layers. A chip 300 units out on
// layer 3 waits 0.3 + 0.2 = 0.5 seconds; layer 1 adds nothing.
float GetDelayToHide(const ChipObject& chip) {
    return glm::length(chip.GetNode().Position()) / 1000 + 0.1f * static_cast<float>(chip.Info().Coordinates.layer - 1);
}

void EndFailedProgression(GameProgress& progress) {
    progress.EndGame();
    Root().AnalyticsManager().EndProgressionEvent(progress.LevelXml, false, progress.GetDuration(),
                                                  progress.GetDataEarned(), progress.GetDataSpent());
}

}  // namespace

// Asks the model, not the views, so a chip must have been moved in `ChipsController` before this
// is called. The Win check keeps a level from being won twice.
void GameBoard::CheckIfLevelIsPassed() {
    if (StateBoard != StateBoard::Win && ChipsController.GetAllChips(true, false).empty()) LevelIsPassed();
}

void GameBoard::LevelIsPassed() {
    // The count includes the part just finished. A count of 2 gives 1, and the next part loads; a
    // count of 1 gives 0, and the level is won.
    const int partsLeft = --GameProgress.CountLevelsToBeCompleted;
    GameBoardInterface->UpdateCountCompletedLevels(partsLeft - 1);
    if (partsLeft <= 0) return WinLevel();

    SetStateBoard(StateBoard::Loading);
    // The last triple should burst before the deck is cleared.
    Deck->SpeedUpDestroyToBeRemovedGroups();
    // Held in `_loadLtd` so that a `MakeClearBoard` called during the pause cancels it, and the
    // next part is not loaded over another level.
    _loadLtd = DelayedCall(this, 0.3f, [this] {
        MakeClearBoard(true, Clearing::Part, {this, &GameBoard::LoadNextAdditionalLevel});
    });
}

void GameBoard::LoadNextAdditionalLevel() {
    Root().User().LevelStarted();
    if (!ChipsController.LoadNextAdditionalLevel(GetDealSettings())) {
        EndFailedProgression(GameProgress);
        return LeaveUnplayableLevel();
    }
    // The entries name chips and places of the finished part, and `ClearBoard` keeps the progress
    // object between parts.
    GameProgress.ClearUndoInfos();
    BuildChips();
}

void GameBoard::WinLevel() {
    state::User& user = Root().User();
    // Read before `IncrementLevelId`, so that the analytics event below names the level just won.
    const int level = user.GetCurrentLevelId();
    StateBoard = StateBoard::Win;
    GameProgress.EndGame();
    user.LevelPassed();
    user.IncrementLevelId(true);

    // The counters on screen catch up when the Win dialog flies the rewards to them.
    GameProgress.LevelRewardCoinsCount = Root().GameSettings().CountCoinsRewardForLevel;
    GameProgress.LevelRewardCountStars = 1;
    user.IncrementCountStart(GameProgress.LevelRewardCountStars, false);
    user.IncrementCountCoins(GameProgress.LevelRewardCoinsCount + GameProgress.CollectedCountCoinsInLevel, false);
    user.StarChest().IncrementCountStars(GameProgress.LevelRewardCountStars, false);

    GameBoardTutorial.OnLevelEnded();
    AppsflyerProvider::FinishLevel(false, LevelType, level, AppsflyerProvider::BalanceId(level), "win");

    // With nothing left to hide, the pause lets the last triple land and burst.
    const float delay = ChipObjects.empty() ? 1 : 0;
    // `won` is a copy, because `ClearBoard` replaces `GameProgress` before the dialog reads the
    // rewards from it.
    StartHideChipsAnimation({this, [this, won = GameProgress, delay] {
                                 ClearBoard(Clearing::Level);
                                 OpenWinDialog(won, delay);
                             }});
}

void GameBoard::OpenWinDialog(const level::GameProgress& gameProgress, float delay) {
    if (auto* dialog = Root().DialogsController().Open<WinDialog>(TypeDialog::Win, delay, gameProgress)) {
        dialog->OnStarShow.Subscribe(GameBoardInterface.Get(), &GameBoardInterface::HideHud);
    }
}

void GameBoard::LoseLevel() {
    Root().User().LevelFailed();
    EndFailedProgression(GameProgress);
    AppsflyerProvider::FailLevel(false, LevelType, Root().User().GetCurrentLevelId());
}

// `LevelWithCoins` is set between creating the dialog and `Init`, so it is already there when
// `Init` runs. Without a dialog the tutorial stays open.
void GameBoard::OpenLoseDialog(float delay) {
    auto* dialog = Root().DialogsController().CreateDialog<LoseDialog>(TypeDialog::Lose);
    if (!dialog) return;
    GameBoardTutorial.OnLevelEnded();
    dialog->LevelWithCoins = ChipsController.IsLevelWithCoins();
    dialog->Init();
    dialog->Show(delay);
}

// Each chip gets its new place in the model first, since the flight reads its target from there.
void GameBoard::ReturnThreeChipsFromDeckToBoard() {
    for (const auto& chip : Deck->GetLastChips(3, true)) {
        MoveChipToReturnSpot(*chip);
        FlyChipToBoard(*chip, 0);
    }
}

// Also turns an untimed level into a timed one, through `AddTimeToCompleteLevel`.
void GameBoard::AddTimeToLevelComplete(float time) {
    GameProgress.AddTimeToCompleteLevel(time);
    GameBoardInterface->UpdateTimer(GameProgress.RemainingTimeToCompleteLevel);
}

void GameBoard::OnContinueGame(bool smoothly) {
    StateBoard = StateBoard::None;
    Root().User().IncrementCountContinueGame();
    // The level is loaded before `OnLevelEntered`, which asks the chips controller whether it has
    // coins or further parts.
    MakeClearBoard(smoothly, Clearing::Level, {this, [this] {
                                                   LoadLevel("win");
                                                   GameBoardTutorial.OnLevelEntered();
                                               }});
}

void GameBoard::OnRestartBoard(bool smoothly) {
    StateBoard = StateBoard::None;
    Root().User().LevelFailed();
    const int level = Root().User().GetCurrentLevelId();
    AppsflyerProvider::FinishLevel(false, LevelType, level, AppsflyerProvider::BalanceId(level), "fail");
    MakeClearBoard(smoothly, Clearing::Level, {this, [this] { LoadLevel("restart"); }});
}

// Only credits the chips: they stay on the board and in the model, so a second call credits them
// again. Chips in the deck are not counted.
void GameBoard::FakeCollectedAllChips() {
    for (const auto& chip : ChipObjects) GameProgress.OnCollectedChip(chip->Info());
}

void GameBoard::MakeClearBoard(bool smoothly, Clearing clearing, Callback onComplete) {
    _loadLtd.Cancel();
    // The deck goes first, because `onComplete` may load the next level at once.
    Deck->ClearDeck(smoothly, 0, clearing == Clearing::Level);
    const Callback clear(this, [this, clearing, onComplete] {
        ClearBoard(clearing);
        onComplete();
    });
    // Without animation everything, `onComplete` included, is done before this returns.
    if (!smoothly) return clear();
    StartHideChipsAnimation(clear);
}

void GameBoard::ClearBoard(Clearing clearing) {
    _timeElapsedSinceLastMove = _delayBeforeMoveHint = 0;
    ChipsController.Refresh();
    // After a win the level id has already moved on, so the fresh progress belongs to the next
    // level; after a restart it is the same level again.
    if (clearing == Clearing::Level) GameProgress = level::GameProgress(Root().User().GetCurrentLevelXml());
    // The list is moved out first, because `RemoveChipFromBoard` erases from `ChipObjects` and
    // would disturb a loop over it.
    RemoveChipsFromBoard(false, 0, {}, std::exchange(ChipObjects, {}));
}

void GameBoard::StartHideChipsAnimation(const Callback& onComplete) {
    // With no chips there is no animation to finish the countdown, so `onComplete` has to be
    // called here.
    if (ChipObjects.empty()) return onComplete();
    const Callback hidden = Countdown(static_cast<int>(ChipObjects.size()), onComplete);
    for (const auto& chip : ChipObjects) chip->PlayHideAnimation(true, TimeToHideChip, GetDelayToHide(*chip), hidden);
}

float GameBoard::GetTimeNecessaryForDisableBoard() const {
    float time = 0;
    for (const auto& chip : ChipObjects) time = std::max(time, GetDelayToHide(*chip) + TimeToHideChip);
    return time;
}

}  // namespace level
