/*
 * Turns a board into bit sets, so that a search can ask cheaply what must be taken to reach a
 * chip. The constructor numbers the chips from the top down and works out each one's pile, that is
 * the chip and all above it, and whether its picture is known. FindDigs joins such piles into sets
 * that complete a triple, Take applies one to a copy of the state, and Cost ranks the outcome.
 */
#include "level_report/Puzzle.h"

#include <bit>
#include <span>

namespace level_report {

using level::ChipInfo;
using level::Coordinates;
using ChipSet = Puzzle::ChipSet;

namespace {

// A person tells a picture when half of it shows, and does not plan for a chip that lies deep in a heap.
constexpr int MaxHiddenCells = Coordinates::ChipWidth * Coordinates::ChipHeight / 2;
constexpr std::size_t MaxChipsOnTop = 3;

/// The cells of a chip's face, one bit per grid unit, that a higher chip hides. A layer is drawn one unit higher, and a
/// chip's edge adds one unit below its face.
unsigned HiddenCells(Coordinates lower, Coordinates upper) {
    // A chip straight above, one layer up, has top = -1, and its edge still hides the last row, so
    // the whole face is covered. Two layers up, top = -2 and the last row shows.
    const int left = upper.x - lower.x, top = upper.y - lower.y - (upper.layer - lower.layer);
    unsigned cells = 0;
    for (int x = std::max(left, 0); x < Coordinates::ChipWidth + std::min(left, 0); ++x) {
        for (int y = std::max(top, 0); y < Coordinates::ChipHeight + std::min(top + 1, 0); ++y) {
            // Cells are numbered row by row, so a face may have no more cells than an unsigned has
            // bits.
            cells |= 1u << (y * Coordinates::ChipWidth + x);
        }
    }
    return cells;
}

// Adds to digs each union of need piles that fits into room. Going on only with later piles avoids
// the same choice in another order, and since a union never shrinks, one that is too big can be
// dropped at once. Chips shared by two piles count once.
void Combine(std::span<const ChipSet> piles, int need, const ChipSet& chosen, std::size_t room,
             std::vector<ChipSet>& digs) {
    if (need == 0) return digs.push_back(chosen);
    for (std::size_t i = 0; i < piles.size(); ++i) {
        const ChipSet more = chosen | piles[i];
        if (more.count() <= room) Combine(piles.subspan(i + 1), need - 1, more, room, digs);
    }
}

}  // namespace

Puzzle::Puzzle(const level::ChipModel& model, Knowledge knowledge, int deckCapacity)
    : _deckCapacity(deckCapacity), _chips(level::ChipModel::GetSortingChipByLayer(model.GetUnremovedChips(), false)) {
    if (Size() > MaxChips) _chips.resize(MaxChips);

    std::vector<std::string_view> names;
    const auto pictureOf = [&](const ChipInfo& chip) {
        // Pictures are numbered as they first appear, those in the deck before those on the board.
        // The numbers must stay below MaxPictures, as they index arrays of that size.
        const auto picture = static_cast<int>(std::ranges::find(names, chip.ChipName) - names.begin());
        if (picture == std::ssize(names)) names.push_back(chip.ChipName);
        return picture;
    };
    for (const ChipInfo* chip : model.GetChipsInDeck(true)) {
        ++_start.Deck[pictureOf(*chip)];
        ++_start.DeckSize;
    }

    _chipsBelow.resize(Size());
    _chipsOfPicture.resize(MaxPictures);
    for (int chip = 0; chip < Size(); ++chip) {
        const Coordinates place = _chips[chip]->Coordinates;
        ChipSet pile;
        unsigned hidden = 0;
        // Higher chips have lower numbers, so their piles are already complete. If C lies on B and
        // B on A, the pile of A gets C through that of B.
        for (int upper = 0; upper < chip; ++upper) {
            const Coordinates upperPlace = _chips[upper]->Coordinates;
            if (upperPlace.layer > place.layer) hidden |= HiddenCells(place, upperPlace);
            if (!upperPlace.Covers(place)) continue;
            pile |= _piles[upper];
            // Counts only the chips that this one covers itself, not those further down.
            ++_chipsBelow[upper];
        }
        // The pile doesn't hold the chip itself yet, so none() means a free chip. Moving the
        // set(chip) below above this line would make free chips look covered.
        const bool visible = pile.none() || (std::popcount(hidden) <= MaxHiddenCells && pile.count() <= MaxChipsOnTop);
        const bool known = visible || knowledge == Knowledge::Everything;
        _pictures.push_back(known ? pictureOf(*_chips[chip]) : Hidden);
        if (known) _chipsOfPicture[_pictures.back()].push_back(chip);
        _piles.push_back(pile.set(chip));
        _start.Left.set(chip);
    }
    _chipsOfPicture.resize(names.size());
}

level::ChipList Puzzle::ToList(const ChipSet& chips) const {
    level::ChipList list;
    for (int chip = 0; chip < Size(); ++chip) {
        if (chips[chip]) list.push_back(_chips[chip]);
    }
    return list;
}

std::vector<ChipSet> Puzzle::FindDigs(const State& state) const {
    // With capacity 7 and 5 chips in the deck, a dig may have 2. The second makes 7 for a moment,
    // but it completes the triple and leaves 4.
    const auto room = static_cast<std::size_t>(std::max(_deckCapacity - state.DeckSize, 0));
    std::vector<ChipSet> digs, piles;
    for (std::size_t picture = 0; picture < _chipsOfPicture.size(); ++picture) {
        piles.clear();
        for (const int chip : _chipsOfPicture[picture]) {
            if (state.Left[chip] && Pile(state, chip).count() <= room) piles.push_back(Pile(state, chip));
        }
        // The chips still needed: 1 when the deck holds a pair, 3 when it holds none.
        Combine(piles, 3 - state.Deck[picture] % 3, {}, room, digs);
    }
    return digs;
}

Puzzle::State Puzzle::Take(State state, const ChipSet& chips) const {
    state.Left &= ~chips;
    for (int chip = 0; chip < Size(); ++chip) {
        if (!chips[chip]) continue;
        state.Uncovered += _chipsBelow[chip];
        ++state.DeckSize;
        // A hidden chip takes up a place in the deck but matches nothing. With 5 chips including a
        // pair, the third of that picture makes 6 and then 3.
        if (_pictures[chip] != Hidden && ++state.Deck[_pictures[chip]] == 3) {
            state.Deck[_pictures[chip]] = 0;
            state.DeckSize -= 3;
        }
    }
    return state;
}

int Puzzle::Cost(const State& state) {
    const auto pairs = static_cast<int>(std::ranges::count(state.Deck, 2));
    // A pair and a single cost 24 * 3 - 16 = 56, three singles 72, both before the uncovered chips
    // are taken off.
    return 24 * state.DeckSize - 16 * pairs - state.Uncovered;
}

}  // namespace level_report
