/*
 * Keeps the list of enabled colliders that queries walk, and gives each its area in the world as
 * convex pieces with bounds. A subclass supplies the pieces in its node's space; the base class
 * transforms them on demand and caches the result. The cache lasts until the node's transform
 * differs or `ShapeChanged` is called, so whatever alters the local pieces has to call that.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ConvexPieces.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(PolygonCollider);

namespace {

std::vector<Collider*> running;

struct Path {
    void Describe(Fields& fields) { fields("points", points); }
    Collider::Polygon points;
};

}  // namespace

// Does nothing after `OnDisable`; otherwise it keeps a dangling pointer out of the list.
Collider::~Collider() {
    std::erase(running, this);
}

std::span<Collider* const> Collider::All() {
    return running;
}

void Collider::OnEnable() {
    running.push_back(this);
}

void Collider::OnDisable() {
    std::erase(running, this);
}

const Collider::Shape& Collider::WorldShape() {
    const Affine& world = GetNode().World();
    // Moves are found by comparing with the transform that the cache was built from, so no one has
    // to report them.
    const bool hasMoved =
        world.origin != _shapeTransform.origin || world.x != _shapeTransform.x || world.y != _shapeTransform.y;
    if (_isShapeValid && !hasMoved) return _shape;

    _isShapeValid = true;
    _shapeTransform = world;
    // The bounds start inside out, so that the first point joined to them replaces both corners.
    _shape = {.bounds = {Vec2(INFINITY), Vec2(-INFINITY)}};
    if (!world.IsDegenerate()) _shape.convexPieces = LocalConvexPieces();
    for (Vec2& point : std::views::join(_shape.convexPieces)) {
        point = world * point;
        _shape.bounds = _shape.bounds.Union({point, point});
    }
    return _shape;
}

void BoxCollider::Describe(Fields& fields) {
    fields("boxSize", _boxSize);
    fields("offset", _offset);
}

void BoxCollider::SetSize(Vec2 size) {
    _boxSize = size;
    ShapeChanged();
}

Rect BoxCollider::Box() const {
    const Rect box = _boxSize ? Rect::Around({}, *_boxSize) : GetNode().LocalRect();
    return {box.min + _offset, box.max + _offset};
}

std::vector<Collider::Polygon> BoxCollider::LocalConvexPieces() const {
    const auto [min, max] = Box();
    // Goes round the box from `min` by way of its neighbour along x, so consecutive corners share
    // a side.
    return {{min, {max.x, min.y}, max, {min.x, max.y}}};
}

void PolygonCollider::Describe(Fields& fields) {
    std::vector<Path> paths;
    if (fields.Has("points")) paths.emplace_back().Describe(fields);
    fields("path", paths);

    std::vector<Polygon> outlines;
    for (const Path& path : paths) {
        // The cut serves only as a check here, and `SetOutlines` cuts again. A reported outline
        // adds no pieces, while the others still count.
        if (CutIntoConvexPieces(path.points).empty()) fields.Report("has an outline that is empty or crosses itself");
        outlines.push_back(path.points);
    }
    SetOutlines(outlines);
}

void PolygonCollider::SetOutlines(std::span<const Polygon> outlines) {
    _pieces.clear();
    for (const Polygon& outline : outlines) std::ranges::move(CutIntoConvexPieces(outline), back_inserter(_pieces));
    ShapeChanged();
}

}  // namespace engine
