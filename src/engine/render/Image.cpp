/*
 * Turns a sprite and its node's rectangle into quads. BuildMesh fits the rectangle, lays the
 * sprite over it as one quad or as a grid of bands, and then cuts the result to the fill. For the
 * grid, Bands splits each axis, Trimmed drops what has no pixels, and AddSliced crosses columns
 * with rows. A changed sprite or fill only marks the mesh dirty; the work waits for the next
 * GetMesh.
 */
#include "engine/render/Image.h"

#include "engine/render/SpriteData.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Image);

namespace {

using FillMethod = Image::FillMethod;

/// Along one axis: a stretch of the node and the stretch of the sprite that is shown on it.
struct Band {
    float from, to, spriteFrom, spriteTo;
};

/// The two borders, drawn `scale` times their size, and the middle between them, stretched or repeated.
std::vector<Band> Bands(const Band& whole, float low, float high, float scale, bool tiled) {
    // With a node of 95, a sprite of 30, borders of 10 and a scale of 1, the middle is 10 to 85 on
    // the node and 10 to 20 on the sprite. Tiled, that takes 8 tiles, the last one cut to 80 to 85
    // and showing 10 to 15.
    const Band middle{whole.from + low * scale, whole.to - high * scale, low, whole.spriteTo - high};
    std::vector<Band> bands{{whole.from, middle.from, 0, low}, {middle.to, whole.to, middle.spriteTo, whole.spriteTo}};
    const float tile = (middle.spriteTo - middle.spriteFrom) * scale;
    // A middle whose tile is under one unit is stretched instead, which bounds the count and
    // avoids dividing by zero when the borders meet.
    if (tiled && tile >= 1) {
        const int count = static_cast<int>(std::ceil((middle.to - middle.from) / tile));
        for (int i = 0; i < count; ++i) {
            const float from = middle.from + tile * static_cast<float>(i);
            const float to = std::min(from + tile, middle.to);
            bands.push_back({from, to, low, low + (to - from) / scale});
        }
    } else {
        bands.push_back(middle);
    }
    return bands;
}

/// Cuts the bands down to the stretch of the sprite that has pixels, and measures that from 0 to 1.
std::vector<Band> Trimmed(const std::vector<Band>& bands, float first, float last) {
    std::vector<Band> trimmed;
    for (const Band& band : bands) {
        const float from = std::max(band.spriteFrom, first), to = std::min(band.spriteTo, last);
        // Equality passes, because a middle without any width on the sprite must still fill its
        // stretch of the node.
        if (band.to <= band.from || to < from) continue;
        const auto place = [&](float at) {
            return Lerp(band.from, band.to, InverseLerp(band.spriteFrom, band.spriteTo, at));
        };
        // The band's own end is taken where possible: for a band without sprite width, both calls
        // of place would give the same point.
        trimmed.push_back({place(from), to == band.spriteTo ? band.to : place(to), InverseLerp(first, last, from),
                           InverseLerp(first, last, to)});
    }
    return trimmed;
}

/// Corners keep their shape: borders that have no room shrink all together, and those of a sprite that is sliced one
/// way only follow its size the other way.
float BorderScale(const SpriteData& sprite, Vec2 size) {
    const Vec2 borders(sprite.slice.left + sprite.slice.right, sprite.slice.top + sprite.slice.bottom);
    float scale = 1;
    for (const int axis : {0, 1}) {
        if (borders[axis] == 0 && borders[1 - axis] > 0) scale = size[axis] / sprite.size[axis];
    }
    for (const int axis : {0, 1}) {
        // Borders of 20 and 20 on a width of 30 give 0.75, so each is drawn 15 wide and they just
        // meet.
        if (borders[axis] > 0) scale = std::min(scale, size[axis] / borders[axis]);
    }
    return scale;
}

void AddSliced(Mesh& mesh, const SpriteData& sprite, const Rect& rect, bool tiled) {
    const float scale = BorderScale(sprite, rect.Size());
    const auto along = [&](int axis, float low, float high) {
        return Trimmed(Bands({rect.min[axis], rect.max[axis], 0, sprite.size[axis]}, low, high, scale, tiled),
                       sprite.content.min[axis], sprite.content.max[axis]);
    };
    const std::vector<Band> columns = along(0, sprite.slice.left, sprite.slice.right);
    for (const Band& y : along(1, sprite.slice.bottom, sprite.slice.top)) {
        for (const Band& x : columns) {
            // Bands run up from the bottom but uv runs down from the top, hence the swapped ends.
            Quad quad = Quad::Over({{x.from, y.from}, {x.to, y.to}}, sprite,
                                   {{x.spriteFrom, 1 - y.spriteTo}, {x.spriteTo, 1 - y.spriteFrom}});
            // Replaces the density from Quad::Over, which would differ between a stretched middle
            // and its borders and so could pick different mipmaps.
            quad.texelsPerUnit = sprite.width / (sprite.content.Size().x * scale);
            mesh.quads.push_back(quad);
        }
    }
}

Rect FilledPart(Rect rect, FillMethod method, float fill) {
    const Vec2 empty = rect.Size() * (1 - fill);
    if (method == FillMethod::Left) rect.max.x -= empty.x;
    if (method == FillMethod::Right) rect.min.x += empty.x;
    if (method == FillMethod::Bottom) rect.max.y -= empty.y;
    if (method == FillMethod::Top) rect.min.y += empty.y;
    return rect;
}

void CutToFill(Mesh& mesh, const Rect& rect, FillMethod method, float fill) {
    const float turn = method == FillMethod::Anticlockwise ? 1 : -1;
    // The old quads are moved out first, since AddPolygon appends to the same list.
    for (const Quad& quad : std::exchange(mesh.quads, {})) {
        if (method < FillMethod::Clockwise) {
            Polygon piece(quad.corners);
            piece.CutTo(FilledPart(rect, method, fill));
            mesh.AddPolygon(piece, quad);
            continue;
        }
        // A wedge is convex only up to a half turn.
        for (const float from : {0.f, 180.f}) {
            // Clockwise at 0.75, the first pass keeps the whole right half and the second, from
            // 180 to 270 degrees, the bottom left quarter. At 0.5 or less the second pass has
            // nothing to add.
            const float to = std::min(from + 180, fill * 360);
            if (to <= from) break;
            Polygon piece(quad.corners);
            piece.Cut(rect.Center(), Rotate({0, 1}, turn * (from + 90)));
            piece.Cut(rect.Center(), Rotate({0, 1}, turn * (to - 90)));
            mesh.AddPolygon(piece, quad);
        }
    }
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("tiled", _tiled);
    fields("keepAspect", _keepAspect);
    fields("fillMethod", _fillMethod);
    fields("fill", _fill);
}

void Image::SetSprite(Sprite sprite) {
    if (std::exchange(_sprite, sprite) != sprite) SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (_sprite) GetNode().SetSize(_sprite.Size());
}

void Image::SetFillAmount(float amount) {
    if (std::exchange(_fill, Clamp01(amount)) != Clamp01(amount)) SetVerticesDirty();
}

void Image::BuildMesh(Mesh& mesh) {
    const SpriteData& sprite = _sprite.Data();
    Rect rect = GetNode().LocalRect();
    if (_fill <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    if (_keepAspect && _sprite) {
        // A sprite of 100 by 50 in a node of 200 by 200 gets the smaller ratio, 2, and so 200 by
        // 100, placed around the node's pivot.
        const Vec2 ratio = rect.Size() / sprite.size, size = sprite.size * std::min(ratio.x, ratio.y);
        rect = {-GetNode().Pivot() * size, (1.f - GetNode().Pivot()) * size};
    }

    const bool sliced = sprite.slice != Insets() && !_keepAspect, tiled = _tiled && _sprite;
    // A straight fill shortens the rectangle before slicing, so both borders survive; a radial one
    // has to be cut afterwards.
    const bool growsWhole = sliced && _fillMethod < FillMethod::Clockwise;
    if (sliced || tiled) {
        AddSliced(mesh, sprite, growsWhole ? FilledPart(rect, _fillMethod, _fill) : rect, tiled);
    } else {
        mesh.AddSprite(_sprite, rect);
    }
    if (_fill < 1 && !growsWhole) CutToFill(mesh, rect, _fillMethod, _fill);
    // A radial cut leaves gaps within the bounds, so a partial fill never counts as opaque.
    mesh.opaque = sprite.opaque && _fill >= 1;
}

}  // namespace engine
