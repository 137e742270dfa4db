#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Picture;
class Snapshot;
class Sprite;

struct Vertex {
    /// In the space of the graphic's node.
    Vec2 position;
    /// From (0, 0) at the picture's top left to (1, 1).
    Vec2 uv;
    Color color;
};

/// A convex piece of one picture. A triangle repeats its last corner.
struct Quad {
    /// Upright, the picture filling `rect`.
    static Quad Over(const Rect& rect, const Picture& picture, const Rect& uv = {{0, 0}, {1, 1}});

    /// Going round from the bottom left.
    std::array<Vertex, 4> corners;
    const Picture* picture = nullptr;
    /// How densely the picture is laid on; the mipmap level follows from it.
    float texelsPerUnit = 1;
    /// For a distance field, the value at which the shape begins.
    float edge = 0;
    /// Takes only the alpha of its graphic's colour, as an outline does.
    bool keepsColor = false;
};

/// What is left of a quad as straight cuts are made.
class Polygon {
public:
    explicit Polygon(const std::array<Vertex, 4>& corners);

    /// Keeps the side of a line through `point` that `inward` points to. Up to eight cuts.
    void Cut(Vec2 point, Vec2 inward);
    void CutTo(const Rect& rect);

    int Size() const { return _size; }
    const Vertex& operator[](int index) const { return _corners[index]; }

private:
    std::array<Vertex, 12> _corners;
    int _size = 4;
};

/// What a graphic draws, back to front.
struct Mesh {
    /// Draws a sprite, or plain colour for an empty one, over `rect` as moved by `transform`.
    void AddSprite(const Sprite& sprite, const Rect& rect, const Affine& transform = {}, Color color = {});
    /// Stretches a sprite over any four corners, whose `uv` are not used: they go round from its bottom left.
    void AddSprite(const Sprite& sprite, const std::array<Vertex, 4>& corners);
    /// Adds what was left of `quad`.
    void AddPolygon(const Polygon& polygon, Quad quad);
    void Clear();
    void UpdateBounds();
    /// One quad without a sprite.
    bool IsPlainColor() const;

    std::vector<Quad> quads;
    /// The positions are in the world, so the node's transform does not apply.
    bool inWorld = false;
    /// Nothing within `bounds` shows through.
    bool opaque = false;
    Rect bounds;
    /// The camera picture that the quads show, if any.
    std::shared_ptr<Snapshot> snapshot;
};

}  // namespace engine
