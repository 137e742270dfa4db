#pragma once

#include <deque>
#include <string>

#include "level/TypeBooster.h"

namespace level {

class ChipsController;

/// Decides which tutorial the level board shows, and when.
class GameBoardTutorial {
public:
    explicit GameBoardTutorial(const ChipsController& chips) : _chips(chips) {}

    /// Queues the tutorial of the first level, the first coin level or the first level in parts.
    void OnLevelEntered();
    void OnBuildChips() { OpenNextTutorial(); }
    /// Teaches the booster, unless it has been used before.
    void OnDescriptionBooster(TypeBooster type);
    /// Hides the tutorial, if one is open.
    void OnLevelEnded();
    /// Whether a tutorial is open that the player follows by tapping chips.
    bool IsPlayedOnBoard() const;

    static bool IsFirstLevelUntaught();

private:
    void OpenNextTutorial();

    const ChipsController& _chips;
    std::deque<std::string> _queue;
    std::string _lastOpened;
};

}  // namespace level
