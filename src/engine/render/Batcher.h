#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// Turns drawables into a draw list of as few batches as their order allows.
class Batcher {
public:
    /// `view` is the part of the world that fills the list's viewport. Mipmap levels are chosen for `pixelsPerUnit`.
    Batcher(platform::DrawList& list, TextureCache& textures, const Rect& view, float pixelsPerUnit);

    void Add(const Drawable& drawable);

private:
    /// What the quads of one picture at one size have in common.
    struct Source {
        const Picture* picture = nullptr;
        float texelsPerPixel = 0;
        TextureRegion region;
    };

    void AddQuad(const Drawable& drawable, const Quad& quad, float texelsPerPixel, bool mayStickOut);
    void Use(const Picture& picture, float texelsPerPixel);
    /// The map from the world to what the circle and subtracting programs read from a vertex.
    Affine PointMap(const Drawable& drawable);
    void Extend(int corners);

    platform::DrawList& _list;
    TextureCache& _textures;
    Rect _view;
    Affine _toViewport;
    float _pixelsPerUnit;

    platform::DrawList::State _state;
    Source _source;
    Affine _pointMap;
};

}  // namespace engine
