/*
 * Looks for a full list of taps that clears the board, with all pictures known. Search advances in
 * rounds, each state growing by one dig from Puzzle, and keeps only the cheapest states of a
 * round. When a state has neither chips nor deck left, TraceBack follows the parent indices to
 * recover the taps. Rounds are therefore kept until the search ends.
 */
#include "level_report/Solver.h"

#include <unordered_set>

#include "level_report/Puzzle.h"

namespace level_report {

namespace {

struct Step {
    Puzzle::State state;
    int cost = 0;
    /// Index into the round before.
    std::size_t parent = 0;
};

level::ChipList TraceBack(const Puzzle& puzzle, const std::vector<std::vector<Step>>& rounds, std::size_t index) {
    level::ChipList taps;
    // Round 0 is the start and has no parent. What a step took is the difference between its
    // parent's chips and its own, and each dig goes to the front because the walk runs backwards.
    for (std::size_t round = rounds.size() - 1; round > 0; --round) {
        const Step& step = rounds[round][index];
        index = step.parent;
        const auto dig = puzzle.ToList(rounds[round - 1][index].state.Left & ~step.state.Left);
        taps.insert(taps.begin(), dig.begin(), dig.end());
    }
    return taps;
}

/// A beam search in which a round completes one triple. Taking a chip before a triple needs it never helps, so a wide
/// enough beam misses nothing.
std::optional<level::ChipList> Search(const Puzzle& puzzle, std::size_t width) {
    std::vector<std::vector<Step>> rounds{{{puzzle.Start()}}};
    // Each dig takes at least one chip, so the rounds run out even when there is no solution.
    while (!rounds.back().empty()) {
        std::vector<Step> next;
        std::unordered_set<Puzzle::ChipSet> seen;
        for (std::size_t index = 0; index < rounds.back().size(); ++index) {
            const Puzzle::State& state = rounds.back()[index].state;
            if (state.Left.none() && state.DeckSize == 0) return TraceBack(puzzle, rounds, index);
            for (const Puzzle::ChipSet& dig : puzzle.FindDigs(state)) {
                // With all pictures known, the chips left determine the deck as well, so a second
                // way to the same set adds nothing.
                if (!seen.insert(state.Left & ~dig).second) continue;
                const Puzzle::State after = puzzle.Take(state, dig);
                next.push_back({after, Puzzle::Cost(after), index});
            }
        }
        // A stable sort keeps equal costs in the order found, so the cut below gives the same
        // result each time.
        std::ranges::stable_sort(next, {}, &Step::cost);
        rounds.emplace_back(next.begin(), next.begin() + std::min(next.size(), width));
    }
    return std::nullopt;
}

}  // namespace

std::optional<level::ChipList> Solve(const level::ChipModel& model) {
    const Puzzle puzzle(model, Puzzle::Knowledge::Everything, DeckCapacity);
    // The narrow beams are quick and come first; the wide one runs only when they fail.
    for (const std::size_t width : {2, 24, 300}) {
        if (auto taps = Search(puzzle, width)) return taps;
    }
    return std::nullopt;
}

}  // namespace level_report
