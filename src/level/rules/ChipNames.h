#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace level {

inline constexpr std::string_view CoinGroup = "coin";

/// A family of pictures, named "<group>_1" to "<group>_<size>".
struct ChipNameGroup {
    std::string_view Name;
    int Size;
};

inline constexpr std::array<ChipNameGroup, 6> ChipNameGroups{
    {{"blue", 4}, {"dif", 4}, {"green", 4}, {"red", 4}, {"yellow", 4}, {CoinGroup, 1}}};

inline bool IsCoinName(std::string_view name) {
    return name.find(CoinGroup) != name.npos;
}

/// Zero for a name that is no group's.
int GetChipNameGroupSize(std::string_view group);

/// The first `maxNamesCount` names of each group, or all of them when it is negative.
std::vector<std::string> GetChipNames(const std::vector<std::string>& groups, int maxNamesCount);

}  // namespace level
