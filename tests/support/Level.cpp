/*
 * Plays levels by tapping chips on the real board: clearing it with a solver's moves, filling the
 * deck until the level is lost, or making a few taps that match nothing. The helpers first wait
 * until the board accepts taps, then read the current board to pick chips. `LevelTest` prepares
 * the profile and opens the level they play on.
 */
#include "support/Level.h"

#include "engine/core/Enum.h"
#include "harness/Profiles.h"
#include "level/chips/ChipObject.h"
#include "level/deck/Deck.h"
#include "level_report/Solver.h"

namespace support {

using level::CurrentBoard;

namespace {

std::size_t EqualsInDeck(const level::ChipInfo* chip) {
    return CurrentBoard().ChipsController.GetChipsInDeck(chip->ChipName, true, 3).size();
}

const level::ChipInfo& WorstMove() {
    // Picks the free chip with the fewest equals in the deck, the first one on a tie. There has to
    // be at least one free chip, as the smallest of an empty range is undefined.
    return *std::ranges::min(CurrentBoard().ChipsController.GetChipsInMap(true, true), {}, EqualsInDeck);
}

}  // namespace

bool WaitForChips(GameTest& game) {
    const auto isResting = [](const auto& chip) { return !chip->Info().IsMove && chip->Info().IgnoreTimeLeft <= 0; };
    const bool isReady = game.WaitUntil([&] {
        const level::GameBoard& board = CurrentBoard();
        // A finished board is not enough: a dialog can still block clicks, and chips can still be
        // moving or ignoring taps.
        return board.StateBoard == frame::StateBoard::Complete && !board.IsDialogBlockClickOnChip() &&
               std::ranges::all_of(board.ChipObjects, isResting);
    });
    EXPECT_TRUE(isReady) << "The board never took taps; its state is " << engine::EnumName(CurrentBoard().StateBoard);
    return isReady;
}

void TapChip(GameTest& game, const level::ChipInfo& chip) {
    game.Tap(chip.View->GetNode().Position());
}

void TapWithoutMatching(GameTest& game, int count) {
    for (int i = 0; i < count && WaitForChips(game); ++i) {
        const level::ChipInfo& chip = WorstMove();
        // Two equals in the deck plus this chip would make three. If even the best choice has two,
        // the assertion leaves the function without tapping.
        ASSERT_LT(EqualsInDeck(&chip), 2u) << "Every free chip completes a triple";
        TapChip(game, chip);
    }
}

void ClearChips(GameTest& game) {
    if (!WaitForChips(game)) return;
    // Solved once for the whole deal, so each tap has to land; a single miss would put the later
    // moves out of step.
    const auto moves = level_report::Solve(CurrentBoard().ChipsController);
    ASSERT_TRUE(moves) << "This deal cannot be cleared; try another seed";
    for (const level::ChipInfo* move : *moves) {
        // The last move frees the model.
        const auto chip = move->shared_from_this();
        TapChip(game, *chip);
        ASSERT_TRUE(chip->InDeck) << "A tap missed " << chip->ChipName;
    }
}

void WinLevel(GameTest& game) {
    if (!WaitForChips(game)) return;
    // A level can come in several parts, each with a deal of its own, so a level of two parts is
    // solved and cleared twice.
    for (int parts = CurrentBoard().GameProgress.CountLevelsToBeCompleted; parts > 0; --parts) ClearChips(game);
    EXPECT_EQ(CurrentBoard().StateBoard, frame::StateBoard::Win);
}

void LoseLevel(GameTest& game) {
    const level::GameBoard& board = CurrentBoard();
    // Chips with few equals fill the deck without making triples, until no space is left.
    while (board.Deck->CheckAvailableEmptySpace(true) && WaitForChips(game)) {
        TapChip(game, WorstMove());
        ASSERT_NE(board.StateBoard, frame::StateBoard::Win) << "This level cannot be lost";
    }
}

void LevelTest::PrepareProfile(int level, const std::vector<std::string>& unseen) {
    harness::Season(profile, level);
    // Comes after the season is set up, so that the named flags end up cleared whatever it has
    // set.
    for (const std::string& flag : unseen) harness::ClearFlag(profile, flag);
}

void LevelTest::StartLevel(int level, const std::vector<std::string>& unseen) {
    PrepareProfile(level, unseen);
    Start(profile);
    TapControl("Play");
}

std::vector<std::string> LevelTest::DeckNames() {
    std::vector<std::string> names;
    for (const auto& chip : Board().Deck->GetChips(true)) names.push_back(chip->Info().ChipName);
    return names;
}

}  // namespace support
