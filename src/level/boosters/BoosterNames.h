#pragma once

#include <array>
#include <string>

#include "level/TypeBooster.h"

namespace level {

/// In the order in which levels introduce them.
inline constexpr std::array AllBoosters = {TypeBooster::Undo, TypeBooster::Boomerang, TypeBooster::Shuffle,
                                           TypeBooster::Bomb, TypeBooster::AddSlot};

/// Text ids.
struct BoosterTexts {
    int header, offer, introduction, refusal;
};

/// `type` must not be None.
const BoosterTexts& TextsOf(TypeBooster type);

/// "undo", "addslot": its name in analytics and the stem of its flags.
std::string BoosterKey(TypeBooster type);

inline std::string DescriptionFlag(TypeBooster type) {
    return BoosterKey(type) + "_description";
}

/// Also the name of the tutorial that teaches it.
inline std::string FirstUseFlag(TypeBooster type) {
    return "use_" + BoosterKey(type);
}

/// These two can only be tried out with a chip in the deck.
inline bool IsTaughtAfterFirstMove(TypeBooster type) {
    return type == TypeBooster::Undo || type == TypeBooster::Boomerang;
}

}  // namespace level
