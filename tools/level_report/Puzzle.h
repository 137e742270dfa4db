#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "level/rules/ChipModel.h"

namespace level_report {

inline constexpr int DeckCapacity = 7;

/// A board as a player knows it, in a form that is quick to search. Chips are numbered from the top layer down, so any
/// set of them that is closed under "lies on" can be taken in rising order.
class Puzzle {
public:
    /// Chips below the topmost `MaxChips` are left out.
    static constexpr int MaxChips = 192;
    static constexpr int MaxPictures = 32;
    static constexpr int Hidden = -1;
    using ChipSet = std::bitset<MaxChips>;

    enum class Knowledge { WhatIsVisible, Everything };

    struct State {
        ChipSet Left;
        /// Chips in the deck by picture.
        std::array<std::uint8_t, MaxPictures> Deck{};
        int DeckSize = 0;
        /// How many chips the taken ones lay on, summed.
        int Uncovered = 0;
    };

    Puzzle(const level::ChipModel& model, Knowledge knowledge, int deckCapacity);

    const State& Start() const { return _start; }
    int Size() const { return static_cast<int>(_chips.size()); }
    level::ChipInfo* Chip(int chip) const { return _chips[chip]; }
    int Picture(int chip) const { return _pictures[chip]; }
    /// What must still be taken to get the chip, itself included.
    ChipSet Pile(const State& state, int chip) const { return _piles[chip] & state.Left; }
    level::ChipList ToList(const ChipSet& chips) const;

    /// Every way to complete a triple without filling the deck: its chips and all that lie on them.
    std::vector<ChipSet> FindDigs(const State& state) const;
    State Take(State state, const ChipSet& chips) const;
    /// Lower is better: an empty deck first, then pairs before singles, then a board opened up.
    static int Cost(const State& state);

private:
    int _deckCapacity;
    level::ChipList _chips;
    std::vector<int> _pictures;
    std::vector<ChipSet> _piles;
    std::vector<int> _chipsBelow;
    std::vector<std::vector<int>> _chipsOfPicture;
    State _start;
};

}  // namespace level_report
