/*
 * Geometry on angles, vectors, boxes and affine maps, guarded against rounding and division by
 * zero.
 */
#include "engine/core/Math.h"

namespace engine {

float NormalizeDegrees(float degrees) {
    const float turned = degrees - 360 * std::floor(degrees / 360);
    // For a tiny negative angle such as -1e-9 the sum rounds to 360, which is outside the range.
    return turned < 360 ? turned : 0;
}

Vec2 Rotate(Vec2 vector, float degrees) {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2();
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

Rect Affine::operator*(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values keep the extents positive: a 4 x 2 box turned by 90 degrees becomes 2 x 4.
    return Rect::Around(*this * rect.Center(), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
    if (IsDegenerate()) return {{}, {}, {}};
    const float determinant = Determinant();
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
    // Needs the finished inverse axes, as the translation is undone in their space.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace engine
