#pragma once

#include <deque>

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

namespace engine {

/// A camera's picture. It holds a copy of what the camera saw, and becomes pixels only when it is first shown.
class Snapshot final : public Picture {
public:
    /// `blur` is in the units of `size`.
    Snapshot(const Rect& view, const Node* subject, Vec2 size, float blur);

    Bitmap Pixels(int) const override { return _pixels; }
    Vec2 Size() const { return _size; }
    const Rect& View() const { return _view; }

    bool IsDeveloped() const { return !_pixels.pixels.empty(); }
    const std::vector<Drawable>& Drawables() const { return _drawables; }
    /// Takes the drawables as drawn at `width` by `height`.
    void Develop(Bitmap drawn);

private:
    Rect _view;
    Vec2 _size;
    int _blurTexels;
    std::vector<Drawable> _drawables;
    std::deque<Mesh> _meshes;
    Bitmap _pixels;
};

}  // namespace engine
