#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "frame/Board.h"
#include "level/GameBoardTutorial.h"
#include "level/GameProgress.h"
#include "level/boosters/BoardBoosters.h"
#include "level/chips/ChipObjectPool.h"
#include "level/rules/ChipsController.h"
#include "ui/dialog/TypeDialog.h"

namespace ui {
class Fade;
}

namespace level {

class ChipsLayer;
class Deck;
class GameBoardInterface;

/// The board that a level is played on. It joins the rules to the chip views, the deck and the HUD.
/// Fields: `fade`, `deck`, `gameBoardInterface`, `chipsLayer`.
class GameBoard final : public frame::Board {
public:
    GameBoard();
    void Describe(Fields& fields) override;

    // Coming and going: GameBoard.cpp

    void Init() override;
    /// Starts the profile's current level.
    void OnEnableBoard(bool smoothly, float delay) override;
    float OnDisableBoard(bool smoothly) override;
    /// Unlike assigning the state, also switches the booster buttons on for Complete and off for Loading.
    void SetStateBoard(frame::StateBoard state);

    // Moves: GameBoardMoves.cpp

    /// What a tap on the chip does, whatever the state and the dialogs.
    void ClickOnChip(const ChipInfo& chipInfo);
    bool IsDialogBlockClickOnChip() const;
    /// Takes the chip out of the model now; its view goes back to the pool once it has hidden.
    void RemoveChipFromBoard(ChipObject& chip, bool smoothly, float delay = 0, Callback onComplete = {});
    /// One after another. `onComplete` runs at once when there are none.
    void RemoveChipsFromBoard(bool smoothly, float delay, const Callback& onComplete, const ChipViews& chips);
    /// Takes a chip out of the game from wherever it is, and credits it.
    void CollectChip(ChipObject& chip);
    /// Puts a deck chip back on the board. Its view stays where it is until `FlyChipToBoard`.
    void MoveChipToBoard(ChipObject& chip, Coordinates coordinates);
    /// The same, to the next free place of the row below the figure.
    void MoveChipToReturnSpot(ChipObject& chip);
    /// For `restTime` after landing the chip takes no taps and stays above the others.
    void FlyChipToBoard(ChipObject& chip, float restTime);
    /// Gives the view the parent and the drawing order of its chip's place.
    void PutChipInLayer(ChipObject& chip);
    void UpdateLockedStateChips(bool smoothly);
    void PlayBlastAnimation(const ChipObject& chip, std::string_view sortingLayer, int sortingOrder);

    /// True when it started. Otherwise the player is offered one, or told why it cannot be used.
    bool UseBooster(TypeBooster type) { return Boosters.UseBooster(type); }

    // The end of a level: GameBoardEnding.cpp

    void CheckIfLevelIsPassed();
    /// Goes on to the next part, or wins after the last.
    void LevelIsPassed();
    /// Grants the rewards and opens the Win dialog.
    void WinLevel();
    /// Reports the failure; the board stays as it is.
    void LoseLevel();
    void ReturnThreeChipsFromDeckToBoard();
    void AddTimeToLevelComplete(float time);
    /// Clears the board and starts the next level.
    void OnContinueGame(bool smoothly);
    /// Takes no heart.
    void OnRestartBoard(bool smoothly);
    void FakeCollectedAllChips();

    Ref<level::Deck> Deck;
    Ref<level::GameBoardInterface> GameBoardInterface;
    Ref<level::ChipsLayer> ChipsLayer;
    /// Starts afresh with every level, and as soon as one is won.
    level::GameProgress GameProgress;
    frame::StateBoard StateBoard = frame::StateBoard::None;
    level::ChipObjectPool ChipObjectPool;
    level::ChipsController ChipsController;
    level::GameBoardTutorial GameBoardTutorial{ChipsController};
    BoardBoosters Boosters{*this};
    /// The views on the board; those in the deck are the deck's.
    ChipViews ChipObjects;

private:
    static constexpr std::string_view LevelType = "standard";
    static constexpr float TimeToHideChip = 0.15f;

    static DealSettings GetDealSettings();
    void LoadLevel(std::string_view placement);
    void LeaveUnplayableLevel();
    void CheckNeedShowInterstitial();
    void RefreshGameProgress();
    void RefreshInterface();
    void BuildChips();
    void OnChipsShown();
    void Update() override;
    void UpdateTime();
    void UpdateRemainingTimeToCompleteLevel(float deltaTime);
    void CheckNeedMakeMoveHint();
    void EnableFadeAndBlur();
    void DisableFadeAndBlur(float delay);
    void OnShowDialog(ui::TypeDialog type);
    void OnHideAllDialogs(ui::TypeDialog type);

    void CheckClickOnChip();
    void ClickByLockedChip(ChipObject& chip);
    void ClickByUnlockedChip(ChipObject& chip);
    bool AddChipInDeck(ChipObject& chip);
    void ReturnChipFromDeck(ChipObject& chip);

    void LoadNextAdditionalLevel();
    void OpenWinDialog(const level::GameProgress& gameProgress, float delay);
    void OpenLoseDialog(float delay);
    /// Between the parts of a level the record and the extra slot stay.
    enum class Clearing { Part, Level };
    void MakeClearBoard(bool smoothly, Clearing clearing, Callback onComplete = {});
    void ClearBoard(Clearing clearing);
    void StartHideChipsAnimation(const Callback& onComplete);
    float GetTimeNecessaryForDisableBoard() const;

    Ref<ui::Fade> _fade;
    float _timeElapsedSinceLastMove = 0;
    float _delayBeforeMoveHint = 0;
    bool _isFirstMove = true;
    /// The pause before the next part, or before leaving a level that cannot be played.
    TweenSlot _loadLtd;
};

/// The main scene's level board.
GameBoard& CurrentBoard();

}  // namespace level
