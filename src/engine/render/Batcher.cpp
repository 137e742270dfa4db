#include "engine/render/Batcher.h"

#include <span>

namespace engine {

using platform::DrawList;
using platform::Program;

namespace {

/// Plain colour over more of the view than this is worth a draw call of its own, with no texture.
constexpr float LargeShare = 0.1f;
/// In pixels; loading a picture this large is felt, so a passing zoom should not ask for it.
constexpr int HugePicture = 1 << 20;

float Area(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

bool IsInside(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// Maps `rect` onto the square from -1 to 1.
Affine Normalizing(const Rect& rect) {
    const Vec2 scale = 2.f / rect.Size();
    return {{scale.x, 0}, {0, scale.y}, -rect.Center() * scale};
}

/// Prefers a sharp picture: a level is given up only when the next one would hardly be stretched.
int MipmapLevel(const Picture& picture, float texelsPerPixel) {
    const float densest = picture.width * picture.height > HugePicture ? 1.45f : 1.8f;
    int level = 0;
    for (; level < picture.lastLevel && texelsPerPixel > densest; texelsPerPixel /= 2) ++level;
    return level;
}

/// The factor and the offset that take a distance field from clear to solid within one pixel around its edge.
Vec2 Sharpening(const Quad& quad, float texelsPerPixel) {
    if (quad.picture->fieldRange == 0) return {1, 0};
    const float gain = std::max(quad.picture->fieldRange / texelsPerPixel, 0.5f / quad.edge);
    return {gain, 0.5f - gain * quad.edge};
}

/// With no alpha, the usual blending adds.
uint32_t Pack(Color color, bool additive) {
    const float alpha = Clamp01(color.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call per vertex.
    const auto channel = [alpha](float value) { return uint32_t(Clamp01(value) * alpha + 0.5f); };
    return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 | (additive ? 0 : channel(1) << 24);
}

}  // namespace

Batcher::Batcher(DrawList& list, TextureCache& textures, const Rect& view, float pixelsPerUnit)
    : _list(list), _textures(textures), _view(view), _toViewport(Normalizing(view)), _pixelsPerUnit(pixelsPerUnit) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    list.clear = true;
}

void Batcher::Add(const Drawable& drawable) {
    const Rect bounds = drawable.world * drawable.mesh->bounds;
    const float scale = std::max(glm::length(drawable.world.x), glm::length(drawable.world.y));
    if (drawable.Covers(_view)) _list.clear = false;

    _state = {.program = drawable.program, .stencil = drawable.stencil};
    if (drawable.program == Program::Plain && drawable.mesh->IsPlainColor() && !drawable.inverted &&
        Area(bounds.Intersection(drawable.clip)) > LargeShare * Area(_view)) {
        _state.program = Program::Solid;
    }
    if (drawable.program >= Program::Circle) _pointMap = PointMap(drawable);
    const bool mayStickOut = !IsInside(bounds, drawable.clip);
    for (const Quad& quad : drawable.mesh->quads) {
        AddQuad(drawable, quad, quad.texelsPerUnit / (scale * _pixelsPerUnit), mayStickOut);
    }
}

void Batcher::AddQuad(const Drawable& drawable, const Quad& quad, float texelsPerPixel, bool mayStickOut) {
    std::array<Vertex, 4> corners = quad.corners;
    for (Vertex& corner : corners) corner.position = drawable.world * corner.position;
    const Color tint = quad.keepsColor ? Color().WithAlpha(drawable.color.a) : drawable.color;

    const auto emit = [&](const Vertex* first, int count) {
        Use(*quad.picture, texelsPerPixel);
        const Vec2 sharpening = drawable.inverted ? Vec2(-1, 1) : Sharpening(quad, texelsPerPixel);
        for (const Vertex& corner : std::span(first, count)) {
            const Vec2 extra = drawable.program >= Program::Circle ? _pointMap * corner.position : sharpening;
            _list.vertices.push_back({_toViewport * corner.position,
                                      _source.region.Map(corner.uv),
                                      Pack(corner.color * tint, drawable.additive),
                                      {extra.x, extra.y, drawable.amount}});
        }
        Extend(count);
    };
    if (!mayStickOut) return emit(corners.data(), 4);

    // Cutting the geometry costs less than a scissor, which would end the batch.
    Polygon visible(corners);
    visible.CutTo(drawable.clip);
    if (visible.Size() >= 3) emit(&visible[0], visible.Size());
}

void Batcher::Use(const Picture& picture, float texelsPerPixel) {
    if (_source.picture != &picture || _source.texelsPerPixel != texelsPerPixel) {
        _source = {&picture, texelsPerPixel, _textures.Find(picture, MipmapLevel(picture, texelsPerPixel))};
    }
    _state.texture = _source.region.texture;
}

Affine Batcher::PointMap(const Drawable& drawable) {
    const Affine toSquare = Normalizing(drawable.rect) * drawable.world.Inverse();
    if (drawable.program == Program::Circle) {
        return Normalizing(Rect::Around({}, 2.f * glm::max(drawable.radii, 1e-4f))) * toSquare;
    }
    const TextureRegion& region = _textures.Find(*drawable.alphaPicture, 0);
    _state.secondTexture = region.texture;
    const Vec2 half = region.size / 2.f;
    return Affine{{half.x, 0}, {0, -half.y}, region.origin + half} * toSquare;
}

void Batcher::Extend(int corners) {
    // The grey program draws in colour too, so the two need not part.
    const auto asGrey = [](DrawList::State state) {
        if (state.program == Program::Plain) state.program = Program::Grey;
        return state;
    };
    if (_list.batches.empty() || asGrey(_list.batches.back().state) != asGrey(_state))
        _list.batches.push_back({_state});
    if (_state.program == Program::Grey) _list.batches.back().state.program = Program::Grey;

    const auto first = uint32_t(_list.vertices.size() - corners);
    for (uint32_t i = first + 1; i + 1 < first + corners; ++i) {
        for (const uint32_t index : {first, i, i + 1}) _list.indices.push_back(index);
    }
    _list.batches.back().indexCount += 3 * (corners - 2);
}

}  // namespace engine
