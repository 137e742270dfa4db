/*
 * Lists picture names by joining the given groups with numbers, using the table of group sizes to
 * leave out pictures that do not exist.
 */
#include "level/rules/ChipNames.h"

#include <fmt/core.h>

#include <algorithm>

namespace level {

int GetChipNameGroupSize(std::string_view group) {
    const auto found = std::ranges::find(ChipNameGroups, group, &ChipNameGroup::Name);
    return found == ChipNameGroups.end() ? 0 : found->Size;
}

std::vector<std::string> GetChipNames(const std::vector<std::string>& groups, int maxNamesCount) {
    std::vector<std::string> names;
    const auto add = [&](const std::string& group, int number) {
        // An unknown group has size 0 and adds nothing; coin_2 is skipped as well.
        if (number <= GetChipNameGroupSize(group)) names.push_back(fmt::format("{}_{}", group, number));
    };
    const int largest = std::ranges::max(ChipNameGroups, {}, &ChipNameGroup::Size).Size;
    if (maxNamesCount < 0) {
        for (const std::string& group : groups) {
            for (int number = 1; number <= largest; ++number) add(group, number);
        }
    }
    // A limit lists number by number: blue_1, red_1, blue_2, red_2. A negative count, served above
    // group by group, never enters this loop.
    for (int number = 1; number <= std::min(maxNamesCount, largest); ++number) {
        for (const std::string& group : groups) add(group, number);
    }
    return names;
}

}  // namespace level
