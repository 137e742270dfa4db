/*
 * Builds small boards in code, so that rule tests need no level files. A chip covers 4 units
 * across and 6 down, which sets the steps used here.
 */
#pragma once

#include <string>
#include <vector>

#include "level/rules/ChipsController.h"

namespace level::test {

struct PlacedChip {
    Coordinates place;
    // May be left out when the test deals the names itself.
    std::string name;
};

// Keeps the chips in the given order, which lets tests address them by index. The two groups
// supply the pictures for a deal.
inline LevelXml LevelOf(const std::vector<PlacedChip>& chips) {
    LevelXml level;
    level.AddGroupsNames("red");
    level.AddGroupsNames("blue");
    for (const auto& [place, name] : chips) {
        ChipInfo& chip = level.Chips.emplace_back();
        chip.Coordinates = place;
        chip.ChipName = name;
    }
    return level;
}

/// Free chips side by side, one for each letter.
inline LevelXml Row(std::string_view names) {
    std::vector<PlacedChip> chips;
    for (const char name : names) chips.push_back({{1, 4 * static_cast<int>(chips.size()), 0}, {name}});
    return LevelOf(chips);
}

/// 54 chips: squares of 5, 4, 3 and 2.
inline LevelXml Pyramid() {
    std::vector<PlacedChip> chips;
    for (int inset = 0; inset < 4; ++inset) {
        for (int row = 0; row < 5 - inset; ++row) {
            for (int column = 0; column < 5 - inset; ++column) {
                chips.push_back({{inset + 1, 2 * inset + 4 * column, 3 * inset + 6 * row}});
            }
        }
    }
    return LevelOf(chips);
}

// The names are copied, so a list taken before a shuffle still holds the old ones afterwards.
inline std::vector<std::string> NamesOf(const ChipList& chips) {
    std::vector<std::string> names;
    for (const ChipInfo* chip : chips) names.push_back(chip->ChipName);
    return names;
}

}  // namespace level::test
