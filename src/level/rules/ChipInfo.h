#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Vocabulary.h"
#include "level/rules/Coordinates.h"

namespace level {

class ChipObject;

enum class TypeChip { Simple, Gold, Special };

inline constexpr std::string_view KeyChipName = "battle_pas_key";

/// One chip of the level in play. The model owns it until it is refreshed; a view keeps `shared_from_this()`, because
/// the last triple is still flying when a won level is cleared.
struct ChipInfo : std::enable_shared_from_this<ChipInfo> {
    /// The triple this chip was dealt into.
    int IdMatch = 0;
    level::TypeChip TypeChip = level::TypeChip::Simple;
    Vec2 CreatePosition;
    /// All zero in the deck.
    level::Coordinates Coordinates;
    /// Put back by a booster or a continue: its layers are drawn closer together.
    bool MinimumShift = false;
    float IgnoreTimeLeft = 0;
    /// The last state worked out; `ChipModel::CheckIfChipIsLocked` has the truth.
    bool IsLocked = true;
    bool IsMove = false;
    bool InDeck = false;
    int IndexInDeck = 0;
    /// In play, part of a triple that is leaving the deck; while dealing, already named.
    bool Removed = false;
    float Weight = 0;
    bool SkipToBuildChains = false;
    std::string ChipName;
    /// The dealing step that named the chip: "force", "topChip", "bottomChip" or nothing.
    std::string Marking;
    bool WasChangedCoordinates = false;
    /// The view that shows this chip. The rules never touch it.
    Ref<ChipObject> View;

    /// Never shortens the time left.
    void SetIgnoreTime(float time) { IgnoreTimeLeft = std::max(IgnoreTimeLeft, time); }
    void ChangeCoordinates(level::Coordinates coordinates) {
        Coordinates = coordinates;
        WasChangedCoordinates = true;
    }
    void ChangeCreatePosition(Vec2 position) { CreatePosition = position; }
};

using ChipList = std::vector<ChipInfo*>;

/// The chips of the list that pass the test, in order.
template <class Test>
ChipList FilterChips(const ChipList& chips, Test test) {
    ChipList result;
    result.reserve(chips.size());
    for (ChipInfo* chip : chips) {
        if (chip && test(*chip)) result.push_back(chip);
    }
    return result;
}

}  // namespace level
