#pragma once

#include <compare>
#include <cstdlib>

namespace level {

/// A place on the board. Layer 1 is the bottom; y grows downwards.
struct Coordinates {
    /// The size of a chip in grid units.
    static constexpr int ChipWidth = 4, ChipHeight = 6;

    int layer = 0, x = 0, y = 0;

    /// Whether chips at both places would intersect if they lay on one layer.
    bool Overlaps(Coordinates other) const {
        return std::abs(other.x - x) < ChipWidth && std::abs(other.y - y) < ChipHeight;
    }

    /// Whether a chip here locks one at `lower`. Each layer is drawn about one y unit higher, and the rule follows.
    bool Covers(Coordinates lower) const {
        return layer > lower.layer && lower.Overlaps({layer, x, y - (layer - lower.layer - 1)});
    }

    auto operator<=>(const Coordinates&) const = default;
};

}  // namespace level
