/*
 * Chooses one tap from what a person could see on the board. It builds a fresh Puzzle with only
 * the visible pictures, takes the cheapest way to complete a triple if there is one, and otherwise
 * the free chip with the highest score. Nothing is kept between calls.
 */
#include "level_report/CarefulPlayer.h"

namespace level_report {

namespace {

/// How good a free chip looks when no triple is in reach: it should pair up, and open what lies under it.
int Promise(const Puzzle& puzzle, int chip) {
    const Puzzle::State& state = puzzle.Start();
    // The chip must be free: a free chip's picture is always known, whereas Hidden would index the
    // deck with -1.
    int promise = 12 * state.Deck[puzzle.Picture(chip)];
    for (int other = 0; other < puzzle.Size(); ++other) {
        const Puzzle::ChipSet pile = puzzle.Pile(state, other);
        if (other == chip || pile.count() > 3) continue;
        const int picture = puzzle.Picture(other);
        if (picture == puzzle.Picture(chip)) promise += 5;
        // Being the only chip on a hidden one earns 3 * 3 = 9; being one of two above a visible
        // chip earns 1.
        if (pile[chip]) promise += (picture == Puzzle::Hidden ? 3 : 1) * (pile.count() == 2 ? 3 : 1);
    }
    return promise;
}

}  // namespace

level::ChipInfo* CarefulPlayer::ChooseChip(const level::ChipModel& model, int deckCapacity) {
    const Puzzle puzzle(model, Puzzle::Knowledge::WhatIsVisible, deckCapacity);
    const Puzzle::State& state = puzzle.Start();

    if (const auto digs = puzzle.FindDigs(state); !digs.empty()) {
        const auto cost = [&](const Puzzle::ChipSet& dig) { return Puzzle::Cost(puzzle.Take(state, dig)); };
        // ToList goes from the top layer down, so the front chip has nothing of the dig above it
        // and can be tapped now.
        return puzzle.ToList(std::ranges::min(digs, {}, cost)).front();
    }

    std::vector<int> freeChips;
    for (int chip = 0; chip < puzzle.Size(); ++chip) {
        // A pile of one is the chip alone, with nothing left on it.
        if (puzzle.Pile(state, chip).count() == 1) freeChips.push_back(chip);
    }
    if (freeChips.empty()) return nullptr;
    return puzzle.Chip(std::ranges::max(freeChips, {}, [&](int chip) { return Promise(puzzle, chip); }));
}

}  // namespace level_report
