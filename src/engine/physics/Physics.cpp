/*
 * Answers circle and box casts by testing one swept hull against the enabled colliders. Each cast
 * passes the points that span its whole way, a circle being reduced to the path of its centre plus
 * a radius. A collider is hit when its layer matches and one of its convex pieces lies within
 * reach of the hull.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_distance.h>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Shapes that merely touch, or are parted by a rounding error, still count as hits.
constexpr float Tolerance = 0.001f;

b2DistanceProxy Proxy(std::span<const Vec2> points) {
    static_assert(sizeof(Vec2) == sizeof(b2Vec2));
    b2DistanceProxy proxy;
    // The proxy keeps the pointer and copies nothing, so the points must outlive it. Its radius is
    // 0 because the caller compares the distance with its own reach.
    proxy.Set(reinterpret_cast<const b2Vec2*>(points.data()), static_cast<int32>(points.size()), 0);
    return proxy;
}

/// Between the convex hulls of two sets of points.
float Distance(std::span<const Vec2> a, std::span<const Vec2> b) {
    const b2Transform identity({0, 0}, b2Rot(0));
    const b2DistanceInput input{Proxy(a), Proxy(b), identity, identity, false};
    // A count of zero tells Box2D to start afresh instead of from an earlier result.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

/// A convex shape that moves in a straight line covers the hull of its corners at both ends, so a sweep is one
/// overlap test.
std::vector<Hit> Overlaps(std::span<const Vec2> hull, float radius, std::string_view layer) {
    const float reach = radius + Tolerance;
    Rect bounds{hull[0], hull[0]};
    for (const Vec2& point : hull) bounds = bounds.Union({point - reach, point + reach});

    const auto touches = [&](const Collider::Polygon& piece) { return Distance(hull, piece) <= reach; };
    std::vector<Hit> hits;
    for (Collider* collider : Collider::All()) {
        const Collider::Shape& shape = collider->WorldShape();
        // The cheap tests come first, so that distances are computed only for colliders near the
        // sweep and on the layer.
        if (shape.bounds.Overlaps(bounds) && collider->GetNode().Layer() == layer &&
            std::ranges::any_of(shape.convexPieces, touches)) {
            hits.push_back({&collider->GetNode(), collider});
        }
    }
    return hits;
}

}  // namespace

std::vector<Hit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                     std::string_view layer) {
    // A circle of radius 5 sent 10 to the right from the origin becomes the points (0,0) and
    // (10,0), and hits pieces up to 5.001 away from the line between them.
    return Overlaps(std::array{origin, origin + Normalized(direction) * distance}, radius, layer);
}

std::vector<Hit> Physics::BoxCast(Vec2 origin, Vec2 size, Vec2 direction, float distance, std::string_view layer) {
    const Vec2 end = origin + Normalized(direction) * distance;
    // Half diagonals: a size of 4 by 2 gives (2,1) and (2,-1), and adding and subtracting them
    // yields all four corners.
    const Vec2 rising = size / 2.f, falling{rising.x, -rising.y};
    return Overlaps(std::array{origin - rising, origin + rising, origin - falling, origin + falling, end - rising,
                               end + rising, end - falling, end + falling},
                    0, layer);
}

}  // namespace engine
