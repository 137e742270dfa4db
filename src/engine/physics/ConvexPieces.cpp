/*
 * Cuts a polygon by clipping ears, one triangle at a time, only until the rest is convex; that
 * rest becomes the last piece. Repeated points are removed and the winding is made anticlockwise
 * first, because the tests for convexity and for ears both rely on left turns.
 */
#include "engine/physics/ConvexPieces.h"

namespace engine {

namespace {

using Triangle = std::array<Vec2, 3>;

/// Positive when the way from `a` over `b` to `c` bends left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // This is twice the signed area of the triangle: (0,0), (1,0), (1,1) gives 1, and the reverse
    // order gives -1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Triangle CornerAt(const std::vector<Vec2>& outline, std::size_t index) {
    const std::size_t count = outline.size();
    // Adding `count` before subtracting keeps the unsigned index from wrapping: corner 0 of 4 has
    // 3 before it.
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

bool IsConvex(const std::vector<Vec2>& outline) {
    return std::ranges::all_of(std::views::iota(0uL, outline.size()),
                               [&](std::size_t index) { return std::apply(Turn, CornerAt(outline, index)) >= 0; });
}

/// An ear is a corner that can be cut off without touching the rest of the outline.
bool IsEar(const std::vector<Vec2>& outline, const Triangle& corner) {
    const auto& [a, b, c] = corner;
    return Turn(a, b, c) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

}  // namespace

std::vector<std::vector<Vec2>> CutIntoConvexPieces(std::vector<Vec2> outline) {
    // This merges only neighbouring duplicates; a last point that repeats the first is dropped
    // separately.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();

    float area = 0;
    // A fan from the first point sums to twice the signed area, 2 for a unit square. With fewer
    // than three points it stays 0.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area == 0) return {};
    if (area < 0) std::ranges::reverse(outline);

    std::vector<std::vector<Vec2>> pieces;
    while (!IsConvex(outline)) {
        std::size_t index = 0;
        while (index < outline.size() && !IsEar(outline, CornerAt(outline, index))) ++index;
        // Without an ear the pieces cut so far are dropped too, so a caller never gets part of an
        // outline.
        if (index == outline.size()) return {};

        const Triangle ear = CornerAt(outline, index);
        pieces.emplace_back(ear.begin(), ear.end());
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(index));
    }
    pieces.push_back(std::move(outline));
    return pieces;
}

}  // namespace engine
