#pragma once

#include "engine/animation/Tween.h"
#include "level/TypeBooster.h"
#include "level/chips/ChipObjectPool.h"

namespace level {

class GameBoard;

/// What the boosters do on the board. `UseBooster` pays and picks the chips; the action dialog then stages the booster
/// and calls its `Action...` at the right moment.
class BoardBoosters : public Object {
public:
    explicit BoardBoosters(GameBoard& board) : _board(board) {}

    bool CheckIfUseBoostersIsAvailable(TypeBooster type) const;
    bool UseBooster(TypeBooster type);

    void ActionUndo(ChipObject& chip);
    void ActionBoomerang(const ChipViews& chips);
    /// The chips circle around a world point.
    void ActionShuffle(Vec2 centerPos);
    void ActionBomb(const ChipViews& chips);
    void ActionAddSlot();
    /// Shakes the board.
    void PlayBashEffect();

    /// Introduces a booster if one is due. `onComplete` runs when its dialog has gone, or else at once.
    void CheckNeedShowDescriptionBooster(const Callback& onComplete);
    /// The introduced booster has landed on its button.
    void OnDescriptionBooster(TypeBooster type);

private:
    /// Answers with the chips that the booster acts on.
    ChipViews StartBooster(TypeBooster type);
    ChipViews UseUndo();
    ChipViews UseBomb();
    void ShowShuffledNames();
    void FinishShuffle();

    GameBoard& _board;
    TweenSlot _moveBoardLtd;
};

}  // namespace level
