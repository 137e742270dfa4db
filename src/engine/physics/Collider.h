#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// An area that physics queries find while it is enabled and its node is active. It has its node's layer and tag.
class Collider : public Component {
public:
    using Polygon = std::vector<Vec2>;

    /// The area in the world.
    struct Shape {
        Rect bounds;
        std::vector<Polygon> convexPieces;
    };

    ~Collider() override;

    /// The running colliders, in the order in which they were enabled.
    static std::span<Collider* const> All();

    void OnEnable() override;
    void OnDisable() override;

    /// Has no pieces at scale 0.
    const Shape& WorldShape();

protected:
    virtual std::vector<Polygon> LocalConvexPieces() const = 0;
    void ShapeChanged() { _isShapeValid = false; }

private:
    Shape _shape;
    Affine _shapeTransform;
    bool _isShapeValid = false;
};

/// Fields: `boxSize` and `offset`, from the node's pivot. Without a size it covers the node's rectangle.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    void OnRectChanged() override { ShapeChanged(); }

    Vec2 Size() const { return Box().Size(); }
    void SetSize(Vec2 size);
    Vec2 Offset() const { return _offset; }

private:
    Rect Box() const;
    std::vector<Polygon> LocalConvexPieces() const override;

    std::optional<Vec2> _boxSize;
    Vec2 _offset;
};

/// Outlines that may be concave but must not cross themselves. Fields: `points` ("x y, x y, ..."), and
/// `<path points="..."/>` for each further outline.
class PolygonCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    void SetOutlines(std::span<const Polygon> outlines);

private:
    std::vector<Polygon> LocalConvexPieces() const override { return _pieces; }

    std::vector<Polygon> _pieces;
};

}  // namespace engine
