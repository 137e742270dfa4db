#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The virtual screen, fixed at start. One world unit is one of its pixels and the world's origin is its middle.
class Screen {
public:
    static Vec2 Size() { return _size; }
    static float Width() { return _size.x; }
    static float Height() { return _size.y; }
    static Rect Bounds() { return Rect::Around({}, _size); }

    /// The smallest screen of at least 1080 x 1920 in the proportions of a window.
    static Vec2 SizeFor(Vec2 window) { return glm::round(window * std::max(1080 / window.x, 1920 / window.y)); }

    /// Between the world and pixels counted from the top left, as in a screenshot.
    static Vec2 FromTopLeft(Vec2 pixel) { return {pixel.x - _size.x / 2, _size.y / 2 - pixel.y}; }
    static Vec2 ToTopLeft(Vec2 world) { return {world.x + _size.x / 2, _size.y / 2 - world.y}; }

private:
    friend class Engine;

    static inline Vec2 _size{1080, 1920};
};

}  // namespace engine
