#pragma once

#include <array>

namespace state {

/// Knuth's subtractive generator. A season is saved as its seed alone, so this sequence must never change.
class SeededGenerator {
public:
    explicit SeededGenerator(int seed = 0);

    int NextRaw();
    /// In [0, bound).
    int Next(int bound);

private:
    std::array<int, 56> _state{};
    int _next = 0;
    int _nextPair = 21;
};

}  // namespace state
