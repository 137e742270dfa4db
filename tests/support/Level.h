#pragma once

#include "level/GameBoard.h"
#include "state/profile/ProfileData.h"
#include "support/GameTest.h"

// Plays a level by pointer. Each fails the test when it cannot do what it says.
namespace support {

/// Until the chips have landed and a tap would reach them.
bool WaitForChips(GameTest& game);
void TapChip(GameTest& game, const level::ChipInfo& chip);
/// Taps free chips that complete no triple.
void TapWithoutMatching(GameTest& game, int count);
/// Clears the chips now in play, which may be one part of several.
void ClearChips(GameTest& game);

/// Both return right after the last move; the Win or Lose dialog shows a moment later.
void WinLevel(GameTest& game);
/// Levels 1 and 2 have too few pictures to be lost.
void LoseLevel(GameTest& game);

/// For scenarios that begin inside a level.
class LevelTest : public GameTest {
protected:
    /// Makes `profile` a seasoned one at that level, except for the flags in `unseen`.
    void PrepareProfile(int level, const std::vector<std::string>& unseen = {});
    /// The same, then launches and presses Play.
    void StartLevel(int level, const std::vector<std::string>& unseen = {});

    static level::GameBoard& Board() { return level::CurrentBoard(); }
    /// From left to right, without triples that are on their way out.
    static std::vector<std::string> DeckNames();

    state::ProfileData profile;
};

}  // namespace support
