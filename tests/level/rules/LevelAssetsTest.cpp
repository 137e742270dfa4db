/*
 * Checks the level files that ship with the game. The first test takes each file alone: its
 * places, free chips, size on screen and whether it can be dealt without moving a chip. The second
 * walks the campaign by level number and compares the files it reaches with those in the folder.
 * Both read through Read, which turns a missing or broken file into an empty level, so the failure
 * shows up in a later check.
 */
#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "level/rules/ChipNames.h"
#include "level/rules/ChipsController.h"
#include "level/rules/LevelFiles.h"
#include "state/settings/GameSettings.h"

namespace level {
namespace {

using state::GameSettings;

// The room between the HUD's bars on the smallest screen, and the narrowest chip that a finger hits reliably.
const Vec2 BoardArea{1005, 1190};
constexpr float MinChipWidth = 96;

LevelXml Read(const std::string& path) {
    return LevelXml::Parse(Resources::Read(path + ".xml").value_or("")).value_or(LevelXml());
}

// Gives the width of a chip once the board is scaled to fit BoardArea. The bounds start at the
// lowest place for returned chips, so that room is counted too. They join chip centres, so one
// whole chip is added for the halves at the edges. A board of 2010 by 1190 would get the scales
// 0.5 and 1, and the smaller one wins.
float FittedChipWidth(const ChipModel& model) {
    Rect bounds{model.GetMaxDownPosition(), model.GetMaxDownPosition()};
    for (const ChipInfo* chip : model.GetUnremovedChips()) {
        bounds = bounds.Union({chip->CreatePosition, chip->CreatePosition});
    }
    const Vec2 scale = BoardArea / (bounds.Size() + GameSettings::GetSizeChip());
    return GameSettings::GetSizeChip().x * std::min(scale.x, scale.y);
}

// Needs at least one chip, because it takes the first as the reference.
void CheckPlaces(const std::vector<ChipInfo>& chips) {
    const Coordinates first = chips.front().Coordinates;
    for (auto chip = chips.begin(); chip != chips.end(); ++chip) {
        const Coordinates place = chip->Coordinates;
        const std::string where = fmt::format("layer {} at {} {}", place.layer, place.x, place.y);
        EXPECT_EQ(chip->TypeChip, TypeChip::Simple) << where;
        EXPECT_TRUE(place.layer >= 1 && place.x >= 0 && place.y >= 0) << where;
        // Pairs compare y before x, so the first chip must be in the top row and leftmost within
        // it.
        EXPECT_LE(std::pair(first.y, first.x), std::pair(place.y, place.x)) << "the top-left chip comes first";
        const auto collides = [&](const ChipInfo& other) {
            return other.Coordinates.layer == place.layer && other.Coordinates.Overlaps(place);
        };
        // Looking only at the chips before this one tests each pair once and never a chip against
        // itself.
        EXPECT_TRUE(std::none_of(chips.begin(), chip, collides)) << where << " overlaps a chip of its layer";
    }
}

TEST(LevelAssets, EveryFileIsASoundBoardOfItsOwn) {
    // A figure is a set of places, so two files with the same chips in another order still count
    // as equal.
    std::set<std::set<Coordinates>> figures;
    for (const std::string& path : Resources::List("Data/Levels", ".xml")) {
        SCOPED_TRACE(path);
        const LevelXml level = Read(path);
        ASSERT_FALSE(level.Chips.empty());
        EXPECT_EQ(level.Chips.size() % 3, 0);
        CheckPlaces(level.Chips);

        Random random;
        ChipsController chips(random);
        chips.BuildMap(level);
        EXPECT_GE(chips.GetChipsInMap(true, true).size(), 3);
        // Measured before any deal, on the places as the file gives them.
        EXPECT_GE(FittedChipWidth(chips), MinChipWidth);

        std::set<Coordinates> figure;
        for (const ChipInfo& chip : level.Chips) figure.insert(chip.Coordinates);
        EXPECT_TRUE(figures.insert(figure).second) << "another file has the same figure";

        for (int difficulty = 0; difficulty <= 3; ++difficulty) {
            ASSERT_TRUE(chips.Deal(level, {difficulty}));
            // Deal may move chips to make a board playable, as with a tower; a shipped figure must
            // not need that.
            EXPECT_TRUE(std::ranges::none_of(chips.GetUnremovedChips(), &ChipInfo::WasChangedCoordinates))
                << "the figure had to be pulled apart at difficulty " << difficulty;
        }
    }
}

TEST(LevelAssets, TheFilesMakeUpTheWholeCampaign) {
    std::vector<std::string> played;
    std::set<std::string> pictures;
    std::vector<int> coinLevels, longLevels;
    for (int number = 1; number <= GameSettings::Load().MaxCountLevel; ++number) {
        const auto paths = ParsePathsToLevels(GetPathToLevel(number));
        ASSERT_FALSE(paths.empty()) << "level " << number;
        // Several paths for one number mean a level played in parts.
        if (paths.size() > 1) longLevels.push_back(number);
        for (const std::string& path : paths) {
            const LevelXml level = Read(path);
            if (level.LevelWithCoins) coinLevels.push_back(number);
            for (std::string& name : GetChipNames(level.GetGroupsNames(), level.MaxNamesCount)) pictures.insert(name);
            played.push_back(path);
        }
    }
    std::ranges::sort(played);
    // Sorted lists are compared rather than sets, so a file that is played twice fails as surely
    // as one that is never played.
    EXPECT_EQ(played, Resources::List("Data/Levels", ".xml"));
    EXPECT_EQ(pictures.size(), 21) << "twenty pictures and the coin";

    // Their tutorials must not meet a booster's introduction.
    for (const auto& numbers : {coinLevels, longLevels}) {
        ASSERT_FALSE(numbers.empty());
        // Levels are visited in ascending order, so the front is the first level of its kind.
        EXPECT_THAT(numbers.front(), testing::Not(testing::AnyOf(3, 5, 7, 9, 11)));
    }
}

}  // namespace
}  // namespace level
