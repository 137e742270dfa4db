/*
 * Checks the automatic players on tiny boards built from letters, whose outcome can be worked out
 * by hand, and then the careful one on the first ten real levels.
 */
#include <gtest/gtest.h>

#include "level/rules/Boards.h"
#include "level_report/CarefulPlayer.h"
#include "level_report/Solver.h"
#include "level_report/Trials.h"

namespace level_report {
namespace {

using namespace level;
using namespace level::test;

/// Piles side by side, each written from the top down.
LevelXml Piles(const std::vector<std::string>& piles) {
    std::vector<PlacedChip> chips;
    for (int column = 0; column < std::ssize(piles); ++column) {
        // The first letter gets the highest layer: in abc, a lies on 3 and c on 1.
        int layer = static_cast<int>(piles[column].size());
        for (const char name : piles[column]) chips.push_back({{layer--, 4 * column, 0}, {name}});
    }
    return LevelOf(chips);
}

// A single pile leaves no choice of order. In the first the seventh chip completes aaa; in the
// second the seven chips abcdabc fill the deck without a triple.
TEST(LevelPlayers, TheSolverUsesTheWholeDeckAndNoMore) {
    ChipsController chips;
    chips.BuildMap(Piles({"abcabcabc"}));
    EXPECT_TRUE(Play(chips, Player::Solver));
    chips.BuildMap(Piles({"abcdabcabcdd"}));
    EXPECT_FALSE(Solve(chips));
}

TEST(LevelPlayers, TheCarefulPlayerCannotSeeUnderAChip) {
    const auto choice = [](const std::vector<std::string>& piles) {
        ChipsController chips;
        chips.BuildMap(Piles(piles));
        return CarefulPlayer::ChooseChip(chips)->Coordinates;
    };
    // The tops are a, b and c each time, so a different choice would betray knowledge of the chips
    // below.
    EXPECT_EQ(choice({"aaa", "bbc", "cbc"}), choice({"abc", "bca", "cab"}));
    EXPECT_EQ(choice({"aaa", "bbc", "cbc"}), choice({"aac", "bbb", "cac"}));
}

TEST(LevelPlayers, TheFirstTenLevelsAreGentle) {
    for (int number = 1; number <= 10; ++number) {
        EXPECT_GE(MeasureWinRate(ReadLevel(number), Player::Careful, 1, 20, 1), 90) << "level " << number;
    }
}

}  // namespace
}  // namespace level_report
