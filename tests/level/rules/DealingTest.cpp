/*
 * Checks how names are dealt onto a board and shuffled later. The outcome is random, so the tests
 * look for what must hold for any draw: whole triples, counts per name, enough free chips and an
 * unchanged deck. Markings left by the deal show which chips a recipe placed on purpose. The
 * controller is reused within a test, so each Deal has to replace the board before it.
 */
#include <gmock/gmock.h>

#include "level/rules/Boards.h"

namespace level::test {
namespace {

using testing::UnorderedElementsAreArray;

class Dealing : public testing::Test {
protected:
    ChipList Marked(std::string_view marking) const {
        return FilterChips(_chips.GetUnremovedChips(), [&](const ChipInfo& chip) { return chip.Marking == marking; });
    }
    auto CountOnBoard(std::string_view name, bool freeOnly = false) const {
        return std::ranges::count(_chips.GetChipsInMap(true, freeOnly), name, &ChipInfo::ChipName);
    }

    // The fixed seed makes failures repeatable. It's declared before the controller, which is
    // built from it.
    Random _random{7};
    ChipsController _chips{_random};
};

TEST_F(Dealing, EachRecipeDealsWholeTriplesAndItsOwnOpening) {
    // The columns are the difficulty, the number of chips marked force and the number marked
    // bottomChip.
    for (const auto& [difficulty, forced, buried] : {std::tuple(0, 6, 0), {1, 6, 1}, {2, 0, 1}, {3, 3, 0}}) {
        SCOPED_TRACE(difficulty);
        ASSERT_TRUE(_chips.Deal(Pyramid(), {difficulty}));
        for (int id = 0; id < 18; ++id) {
            const ChipList triple = _chips.GetChipsByIdMath(id);
            ASSERT_EQ(triple.size(), 3);
            EXPECT_TRUE(_chips.CheckMatchChip(triple));
            // Two groups of four pictures make 8 names for 18 triples. Each name is dealt twice
            // and two of them a third time, which gives 6 or 9 chips.
            EXPECT_THAT(CountOnBoard(triple[0]->ChipName), testing::AnyOf(6, 9));
        }
        EXPECT_EQ(Marked("force").size(), forced);
        ASSERT_EQ(Marked("bottomChip").size(), buried);
        if (buried) {
            const ChipInfo& bottom = *Marked("bottomChip")[0];
            EXPECT_EQ(bottom.Coordinates, (Coordinates{1, 4, 6}));
            // The buried chip lies on the lowest layer, so two free chips of its name must be
            // there to wait for it.
            EXPECT_GE(CountOnBoard(bottom.ChipName, true), 2);
        } else {
            EXPECT_GE(CountOnBoard(_chips.GetChipsByIdMath(0)[0]->ChipName, true), 3);
        }
    }
}

TEST_F(Dealing, ATowerIsSpreadOutUntilItCanBeDealt) {
    std::vector<PlacedChip> tower;
    // All six chips share one place, so only the top one would be free. The deal has to move chips
    // until at least three are.
    for (int layer = 1; layer <= 6; ++layer) tower.push_back({{layer, 8, 12}});
    ASSERT_TRUE(_chips.Deal(LevelOf(tower), {}));
    EXPECT_GE(_chips.GetChipsInMap(true, true).size(), 3);
}

TEST_F(Dealing, KeysAndCoinsDependOnTheKindOfLevel) {
    LevelXml level = Pyramid();
    // The level is captured by reference, so the changes made between calls reach the next deal.
    const auto keys = [&](bool passActive) {
        EXPECT_TRUE(_chips.Deal(level, {1, passActive}));
        return CountOnBoard(KeyChipName);
    };
    EXPECT_EQ(keys(false), 0);
    EXPECT_EQ(keys(true), 6);
    level.IsLongLevel = true;
    // A long level gets one triple of keys instead of two.
    EXPECT_EQ(keys(true), 3);

    // Two pictures and five coins in the bag: 18 triples empty it twice and draw four more.
    level.AddGroupsNames("coin");
    level.MaxNamesCount = 1;
    EXPECT_EQ(keys(true), 0);
    // Two full bags give 10 coin triples. The four extra draws can hold at most two pictures, so
    // they add 2 to 4 more: 12 to 14 triples, or 36 to 42 chips.
    EXPECT_THAT(CountOnBoard("coin_1"), testing::AnyOf(36, 39, 42));
}

TEST_F(Dealing, AShuffleFreesTheChipThatTheDecksPairLacks) {
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
        ASSERT_TRUE(_chips.Deal(Pyramid(), {2}));
        for (ChipInfo* chip : Marked("topChip")) _chips.MoveChipToDeck(*chip);
        const auto before = NamesOf(_chips.GetAllChips(true, false));
        _chips.ShuffleChips(difficulty);
        const auto after = NamesOf(_chips.GetAllChips(true, false));
        EXPECT_NE(after, before);
        // A shuffle only hands the same names round: the order must differ, but the count of each
        // name may not.
        EXPECT_THAT(after, UnorderedElementsAreArray(before));
        EXPECT_GE(CountOnBoard(before[0], true), 1);
    }
}

TEST_F(Dealing, AnEndgameShuffleKeepsTheDeckAndEveryNamesCount) {
    // The first names go to the deck: a pair of each of two names, three different ones, or the
    // whole board, which leaves nothing to shuffle.
    for (const auto& [names, inDeck] : {std::pair("aabbab", 4), {"abcaabbcc", 3}, {"aabbcc", 6}}) {
        for (int run = 0; run < 20; ++run) {
            SCOPED_TRACE(fmt::format("{}, run {}", names, run));
            // Really dealt, so that a recipe that runs out of names draws more from the level's own.
            ASSERT_TRUE(_chips.Deal(Row(names), {}));
            const ChipList all = _chips.GetUnremovedChips();
            for (std::size_t i = 0; i < all.size(); ++i) all[i]->ChipName = fmt::format("red_{}", names[i] - 'a' + 1);
            for (int i = 0; i < inDeck; ++i) _chips.MoveChipToDeck(*all[i]);
            const auto before = NamesOf(all), deck = NamesOf(_chips.GetChipsInDeck(true));
            // The 20 runs take the four difficulties in turn, five times each.
            _chips.ShuffleChips(run % 4);
            EXPECT_THAT(NamesOf(_chips.GetAllChips(true, false)), UnorderedElementsAreArray(before));
            EXPECT_EQ(NamesOf(_chips.GetChipsInDeck(true)), deck);
        }
    }
}

}  // namespace
}  // namespace level::test
