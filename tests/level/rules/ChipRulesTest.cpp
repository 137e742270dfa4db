/*
 * Pins down the rules for chips on a built board: what locks a chip, what matches, how long a
 * level lasts, where returned chips land and which chips the hint and the bomb choose. Each test
 * builds a board in code and takes the chip list once. The pointers in that list follow the order
 * of the board, so an index keeps meaning the same chip while chips move to the deck and back.
 */
#include <gmock/gmock.h>

#include "level/rules/Boards.h"

namespace level::test {
namespace {

using testing::ElementsAre;

TEST(ChipRules, TheLockWindowMovesDownWithEachLayerOfDistance) {
    // One layer up, a chip locks from -5 to 5 units away in y; two layers up, from -4 to 6. In x,
    // 3 units still lock and 4 don't. A chip of the same layer doesn't lock, even when it
    // overlaps.
    const std::pair<Coordinates, bool> cases[] = {
        {{2, 13, 5}, true}, {{2, 14, 10}, false}, {{2, 10, 4}, false}, {{2, 7, 15}, true},   {{2, 10, 16}, false},
        {{3, 10, 6}, true}, {{3, 10, 5}, false},  {{3, 10, 16}, true}, {{3, 10, 17}, false}, {{1, 11, 10}, false}};
    for (const auto& [other, locks] : cases) {
        ChipsController chips;
        // The far third chip only brings the count to three, since BuildMap trims a board to whole
        // triples.
        chips.BuildMap(LevelOf({{{1, 10, 10}}, {other}, {{1, 90, 90}}}));
        const ChipList all = chips.GetUnremovedChips();
        EXPECT_EQ(chips.CheckIfChipIsLocked(*all[0]), locks) << other.layer << " " << other.x << " " << other.y;
        all[1]->Removed = true;
        EXPECT_FALSE(chips.CheckIfChipIsLocked(*all[0]));
    }
}

TEST(ChipRules, DifferentChipsOfOneNameAndKindMatchAndCheatsMatchAnything) {
    bool cheat = false;
    // The function is asked at each check, so flipping the local variable switches the cheat on
    // and off.
    ChipsController chips(Random::Shared(), [&] { return cheat; });
    chips.BuildMap(Row("aaaabb"));
    const ChipList all = chips.GetUnremovedChips();
    all[3]->TypeChip = TypeChip::Gold;
    EXPECT_TRUE(chips.CheckMatchChip({all[0], all[1], all[2]}));
    for (const ChipList& odd : {ChipList{all[0], all[0]}, {all[0], all[3]}, {all[0], all[1], all[4]}}) {
        cheat = false;
        EXPECT_FALSE(chips.CheckMatchChip(odd));
        cheat = true;
        EXPECT_TRUE(chips.CheckMatchChip(odd));
    }
    // The cheat is still on here, yet a single chip is no match.
    EXPECT_FALSE(chips.CheckMatchChip({all[0]}));
}

TEST(ChipRules, TheTimeLimitFollowsTheDifficulty) {
    ChipsController chips;
    chips.BuildMap(Row(std::string(90, 'a')));
    // For 90 chips, difficulty 0 allows half a second a chip. Difficulty 4 lies outside the range
    // 0 to 3 and gets the same 45 seconds.
    for (const auto& [difficulty, seconds] : {std::pair(0, 45), {1, 40}, {2, 36}, {3, 36}, {4, 45}}) {
        EXPECT_EQ(chips.GetTimeToCompleteLevel(difficulty), seconds);
    }
}

TEST(ChipRules, UndoneMovesRestoreTheOrderAndATakenPlaceGivesTheNextLayer) {
    ChipsController chips;
    chips.BuildMap(Row("abc"));
    const ChipList all = chips.GetUnremovedChips();
    chips.MoveChipToDeck(*all[0]);
    chips.MoveChipToDeck(*all[1]);
    chips.MoveChipToBoard(*all[1], {1, 4, 0});
    // The third chip already stands at 8, so the returned one goes to layer 2 and is drawn 25
    // higher.
    chips.MoveChipToBoard(*all[0], {1, 8, 0});
    EXPECT_EQ(chips.GetAllChips(false, false), all);
    EXPECT_EQ(all[0]->Coordinates, (Coordinates{2, 8, 0}));
    EXPECT_EQ(all[0]->CreatePosition, all[2]->CreatePosition + Vec2(0, 25));
}

TEST(ChipRules, ReturnedChipsFillARowBelowTheFigureAndThenStack) {
    ChipsController chips;
    chips.BuildMap(Row("abcdef"));
    const ChipList all = chips.GetUnremovedChips();
    // The figure spans 0 to 24 in x, so three places of width 4 are centred from 6 to 18 and
    // filled from the right. The fourth chip starts a second layer. Taking chips from the figure
    // doesn't shift the row.
    const Coordinates places[] = {{1, 14, 9}, {1, 10, 9}, {1, 6, 9}, {2, 14, 9}};
    for (int i = 0; i < 4; ++i) {
        chips.MoveChipToDeck(*all[i]);
        chips.MoveChipToBoard(*all[i], chips.GetCoordinatesForBoomerang());
        EXPECT_EQ(all[i]->Coordinates, places[i]);
    }
}

TEST(ChipRules, HintAndBombPreferTheDeckThenFreeAndHighChips) {
    ChipsController chips;
    // Only the a at layer 2 is locked, by the b right above it. There are just two c chips, too
    // few for a chain.
    chips.BuildMap(LevelOf({{{1, 0, 0}, "c"},
                            {{1, 4, 0}, "a"},
                            {{1, 8, 0}, "a"},
                            {{3, 12, 0}, "a"},
                            {{2, 16, 0}, "a"},
                            {{3, 16, 0}, "b"},
                            {{1, 20, 0}, "b"},
                            {{1, 24, 0}, "b"},
                            {{1, 28, 0}, "c"}}));
    const ChipList all = chips.GetUnremovedChips();
    chips.MoveChipToDeck(*all[1]);
    EXPECT_EQ(chips.GetPriorityChipForMove(), all[3]);
    const auto chains = chips.GetChainsForBomb();
    ASSERT_EQ(chains.size(), 2);
    // The chip in the deck comes first, then the free one on layer 3, then the one on layer 1.
    EXPECT_THAT(chains[0].Chips, ElementsAre(all[1], all[3], all[2]));
    EXPECT_THAT(chains[1].Chips, ElementsAre(all[5], all[6], all[7]));

    chips.Refresh();
    EXPECT_EQ(chips.GetPriorityChipForMove(), nullptr);
    EXPECT_TRUE(chips.GetChainsForBomb().empty());
}

}  // namespace
}  // namespace level::test
