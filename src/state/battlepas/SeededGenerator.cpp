/*
 * Turns one seed into a fixed sequence of numbers. The constructor fills and mixes slots 1 to 55,
 * and each draw then subtracts two slots and writes the result back, so the order of calls matters
 * too.
 */
#include "state/battlepas/SeededGenerator.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace state {

namespace {

constexpr int Big = std::numeric_limits<int>::max();
constexpr int SeedBase = 161'803'398;
constexpr int Last = 55;

/// Wraps round at 32 bits, which only seeds beyond `SeedBase` need.
int Subtract(int a, int b) {
    // A negative difference is lifted by Big: 3 - 5 gives 2147483645.
    const auto difference = static_cast<int>(std::int64_t{a} - b);
    return difference < 0 ? difference + Big : difference;
}

}  // namespace

SeededGenerator::SeededGenerator(int seed) {
    // The lowest int has no positive counterpart, so std::abs must not see it.
    int previous = _state[Last] = SeedBase - (seed < -Big ? Big : std::abs(seed));
    int current = 1;
    for (int i = 1; i < Last; ++i) {
        // 21 and 55 share no factor, so slots 21, 42, 8 and so on are each filled once.
        int& slot = _state[21 * i % Last];
        slot = current;
        current = Subtract(previous, current);
        previous = slot;
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= Last; ++i) _state[i] = Subtract(_state[i], _state[1 + (i + 30) % Last]);
    }
}

int SeededGenerator::NextRaw() {
    _next = _next % Last + 1;
    _nextPair = _nextPair % Last + 1;
    const int raw = Subtract(_state[_next], _state[_nextPair]);
    // Staying below Big keeps the result of Next below its bound.
    return _state[_next] = raw == Big ? Big - 1 : raw;
}

int SeededGenerator::Next(int bound) {
    return static_cast<int>(NextRaw() * (1.0 / Big) * bound);
}

}  // namespace state
