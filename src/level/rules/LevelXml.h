#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/rules/ChipInfo.h"

namespace level {

/// What one level file holds: the places of the chips and the pictures they may get.
class LevelXml {
public:
    /// Nothing when the text is not an XML document, or puts a chip absurdly far out.
    static std::optional<LevelXml> Parse(std::string_view text);

    void AddGroupsNames(std::string groupName);
    const std::vector<std::string>& GetGroupsNames() const { return _groupsNames; }

    /// Keeps the first of the chips that share a place.
    void DropDuplicates();
    void CheckForMultiplicityThreeAndFixIt();
    /// Sets the centre and the return spot. The first chip never counts as the rightmost or the lowest.
    void CalculateCoordinates();

    /// Names used of each group; negative for all.
    int MaxNamesCount = -1;
    bool IsLongLevel = false;
    bool LevelWithCoins = false;
    std::vector<ChipInfo> Chips;
    Vec2 CenterCoordinates;
    /// Where boosters put chips back, below the figure.
    Vec2 CoordinatesForBoomerang;

private:
    Rect GetRectCoordinatesChips() const;

    std::vector<std::string> _groupsNames;
};

}  // namespace level
