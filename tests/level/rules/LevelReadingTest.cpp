/*
 * Follows a level from its XML text to a loaded board. The first tests parse text or build boards
 * in memory and check values, limits, trimming and positions. The LevelLoading tests write files
 * into a temporary folder that replaces the resource folders, then load them by number. Bad
 * numbers are forgiven, but a level that can't be played is refused as a whole.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Logger.h"
#include "engine/resources/Resources.h"
#include "level/rules/Boards.h"
#include "level/rules/ChipNames.h"
#include "level/rules/LevelFiles.h"

namespace level::test {
namespace {

using testing::ElementsAre;

TEST(LevelXml, ReadsGroupsAndChipsAndForgivesBadValues) {
    // Element names don't matter, and comments and loose text are skipped. The picture's file name
    // gives the kind of chip, and no picture means a simple one.
    const auto level = LevelXml::Parse(R"(<any red="enabled" blue="disabled" pink="enabled" coin="enabled"
        max_names_count="2"><!-- note --> text
        <c steps="8 12" queue="2" image="a/editor_chip_star.png"/>
        <c queue="top" steps="x 6" image="editor_chip_special"/>
        <c queue="1" steps="5"/></any>)");
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->LevelWithCoins);
    // Names are taken in rounds over the groups, up to two per group. The coin has a single
    // picture, so the second round adds only red_2.
    EXPECT_THAT(GetChipNames(level->GetGroupsNames(), level->MaxNamesCount), ElementsAre("red_1", "coin_1", "red_2"));
    EXPECT_THAT(GetChipNames({"coin", "dif"}, -1), ElementsAre("coin_1", "dif_1", "dif_2", "dif_3", "dif_4"));

    std::vector<std::pair<TypeChip, Coordinates>> chips;
    for (const ChipInfo& chip : level->Chips) chips.emplace_back(chip.TypeChip, chip.Coordinates);
    // A word in place of a number reads as 0, so steps of x and 6 give (0, 6). A lone 5 isn't a
    // pair and gives (0, 0).
    EXPECT_EQ(chips, (decltype(chips){
                         {TypeChip::Gold, {2, 8, 12}}, {TypeChip::Special, {0, 0, 6}}, {TypeChip::Simple, {1, 0, 0}}}));
}

TEST(LevelXml, AChipFarOutMakesTheFileUnreadable) {
    // Unlike words, numbers out of range aren't turned into 0: the whole file is rejected.
    for (const char* place : {R"(queue="65536")", R"(steps="8 2147483647")", R"(steps="-2147483648 0")"}) {
        EXPECT_FALSE(LevelXml::Parse(fmt::format("<level><chip {}/></level>", place))) << place;
    }
}

TEST(LevelXml, DuplicatesGoBeforeTheCountIsFixed) {
    LevelXml level = Row("abcde");
    // With the copy there are six chips, which would pass as two triples. Without it five remain,
    // so two more have to go.
    level.Chips.push_back(level.Chips[1]);
    ChipsController chips;
    chips.BuildMap(level);
    EXPECT_THAT(NamesOf(chips.GetUnremovedChips()), ElementsAre("b", "d", "e"));
}

TEST(LevelXml, PositionsAreMeasuredFromACentreThatDependsOnTheFileOrder) {
    ChipsController chips;
    chips.BuildMap(LevelOf({{{1, 4, 0}}, {{1, 8, 6}}, {{1, 12, 12}}}));
    EXPECT_EQ(chips.GetPositionChipByCoordinates({3, 8, 6}, true), Vec2(0, 25));
    // The centre is (8, 6). One chip to the right is 125, one chip down is -149, and layer 3 lifts
    // by 50, or by 25 when the flag is true.
    EXPECT_EQ(chips.GetPositionChipByCoordinates({3, 12, 12}, false), Vec2(125, 50 - 149));
    // Returned chips lie 9 units below the lowest chip: 12 + 9 = 21, which is 15 units or 2.5
    // chips under the centre.
    EXPECT_EQ(chips.GetMaxDownPosition(), Vec2(0, -2.5f * 149));

    chips.BuildMap(LevelOf({{{1, 12, 0}}, {{1, 4, 0}}, {{1, 8, 0}}}));
    // The columns are the same as before, but in this order the centre is 6, halfway between 4 and
    // 8.
    EXPECT_EQ(chips.GetLevelXml().CenterCoordinates.x, 6);
}

// Resource folders are global, so the destructor resets them and deletes the files; otherwise they
// would leak into the next test. The process id in the folder name keeps parallel runs apart.
class LevelLoading : public testing::Test, public Object {
protected:
    LevelLoading() {
        std::filesystem::create_directories(_folder / "Data/Levels");
        Resources::SetFolders({_folder});
    }
    ~LevelLoading() override {
        Resources::SetFolders({});
        Resources::Missing.clear();
        std::filesystem::remove_all(_folder);
    }

    void Write(const std::string& number, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test loads it.
        std::ofstream(_folder / ("Data/Levels/Level_" + number + ".xml")) << text;
    }
    static std::string RowText(int count, const std::string& attributes = "red='enabled'") {
        std::string text = "<level " + attributes + ">";
        for (int i = 0; i < count; ++i) text += fmt::format("<chip queue='1' steps='{} 0'/>", 4 * i);
        return text + "</level>";
    }

    ChipsController _chips;

private:
    std::filesystem::path _folder = std::filesystem::path(testing::TempDir()) / fmt::format("levels-{}", getpid());
};

TEST_F(LevelLoading, PartsArePlayedInTurnUnlessThereIsASingleFile) {
    // The parts hold 6, 9, 12 and 18 chips. Part 4 is absent, which ends the chain, so part 5 is
    // never reached.
    for (const int part : {1, 2, 3, 5}) Write(fmt::format("7_{}", part), RowText(3 + 3 * part));
    ASSERT_TRUE(_chips.LoadLevel(GetPathToLevel(7), {}));
    EXPECT_EQ(_chips.GetCountAdditionalLevels(), 2);
    for (const int size : {9, 12}) {
        // Clears the board but keeps the queue of parts still to come.
        _chips.Refresh();
        ASSERT_TRUE(_chips.LoadNextAdditionalLevel({}));
        EXPECT_EQ(_chips.GetUnremovedChips().size(), size);
        EXPECT_TRUE(_chips.GetLevelXml().IsLongLevel);
    }
    EXPECT_FALSE(_chips.IsLevelHaveAdditionalLevels());
    EXPECT_THAT(ParsePathsToLevels("Data/Levels/Level_7_2"),
                ElementsAre("Data/Levels/Level_7_2", "Data/Levels/Level_7_3"));

    Write("7", RowText(6));
    ASSERT_TRUE(_chips.LoadLevel(GetPathToLevel(7), {}));
    EXPECT_FALSE(_chips.GetLevelXml().IsLongLevel);
}

TEST_F(LevelLoading, ForcedLevelsAreUsedOnce) {
    std::string path = "Data/Other";
    int number = 4;
    // The path and the number are passed by reference and used up: first the path, then level 4,
    // then the normal level 9.
    for (const char* expected : {"Data/Other", "Data/Levels/Level_4", "Data/Levels/Level_9"}) {
        EXPECT_EQ(ChoosePathToLevel(path, number, 9), expected);
    }
}

TEST_F(LevelLoading, AnUnplayableLevelIsRefusedWithAWarningThatNamesIt) {
    std::string warning;
    Logger::OnLine.Subscribe(this, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warning = line;
    });
    Write("2", "<level><chip");
    Write("3", "");
    Write("4", RowText(2));
    Write("5", RowText(6, ""));
    Write("6", RowText(6, "red='enabled' max_names_count='0'"));
    Write("7", RowText(3));
    // Level 1 has no file. The others are cut off, empty, short of a triple, without groups,
    // without names, or only three chips large.
    for (int number = 1; number <= 7; ++number) {
        EXPECT_FALSE(_chips.LoadLevel(GetPathToLevel(number), {})) << number;
        // The warning isn't cleared between levels, but an old one names another file and can't
        // pass.
        EXPECT_THAT(warning, testing::HasSubstr(GetPathToLevel(number) + ".xml"));
        EXPECT_TRUE(_chips.GetAllChips(false, false).empty());
    }
}

}  // namespace
}  // namespace level::test
