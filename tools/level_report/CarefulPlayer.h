#pragma once

#include "level_report/Puzzle.h"

namespace level_report {

/// Plays as an attentive person does. It sees the deck, how the chips are stacked and the pictures that show; it plans
/// one triple ahead, remembers nothing and uses no boosters.
class CarefulPlayer {
public:
    /// The free chip to tap next; null when the board is empty.
    static level::ChipInfo* ChooseChip(const level::ChipModel& model, int deckCapacity = DeckCapacity);
};

}  // namespace level_report
