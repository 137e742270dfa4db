#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seeded random source that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// The game's own source; the engine seeds it at start.
    static Random& Shared();

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    /// The upper bound is excluded; equal bounds give `min`.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// The list must not be empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t _state;
};

}  // namespace engine
