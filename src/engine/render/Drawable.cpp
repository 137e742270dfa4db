#include "engine/render/Drawable.h"

#include "engine/render/Image.h"
#include "engine/render/Masks.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

using platform::Program;
using platform::Stencil;
using platform::StencilTest;
using platform::StencilWrite;

namespace {

constexpr float Invisible = 0.5f / 255;

bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

Drawable DrawableOf(Graphic& graphic, const Rect& clip) {
    const Mesh& mesh = graphic.GetMesh();
    const Node& node = graphic.GetNode();
    return {&mesh, mesh.inWorld ? Affine() : node.World(), node.LocalRect(), clip};
}

/// Keeps the stencil in step with the masks of what is being drawn. Every set of masks gets values that the frame has
/// not used yet, so nothing ever has to be erased.
class StencilWriter {
public:
    StencilWriter(const Rect& view, std::vector<Drawable>& drawables) : _view(view), _drawables(drawables) {}

    /// Answers the test that what lies under this mask must pass.
    Stencil Enter(const ShapeMask* innermost) {
        if (!innermost) return {};
        if (std::exchange(_current, innermost) == innermost) return _test;
        if (_value > LastValue) _value = FirstValue;
        bool confined = false;
        for (const ShapeMask* mask = innermost; mask; mask = mask->Outer()) {
            if (!mask->KeepsInside() || !mask->Shape()) continue;
            Write(*mask, confined ? Stencil{StencilTest::Equal, StencilWrite::Increment, _value++}
                                  : Stencil{StencilTest::Always, StencilWrite::Replace, ++_value});
            confined = true;
        }
        if (!confined) ++_value;
        for (const ShapeMask* mask = innermost; mask; mask = mask->Outer()) {
            if (mask->KeepsInside() || !mask->Shape() || !mask->Shape()->IsRunning()) continue;
            Write(*mask, {StencilTest::Always, StencilWrite::Replace, confined ? uint8_t(0) : _value});
        }
        return _test = {confined ? StencilTest::Equal : StencilTest::NotEqual, StencilWrite::Keep, _value};
    }

    void Forget() { _current = nullptr; }

private:
    /// The values below are left to materials.
    static constexpr uint8_t FirstValue = 64, LastValue = 240;

    void Write(const ShapeMask& mask, Stencil stencil) {
        Drawable& shape = _drawables.emplace_back(DrawableOf(*mask.Shape(), _view));
        shape.program = Program::Shape;
        shape.stencil = stencil;
        shape.stencil.colorMask = 0;
    }

    const Rect& _view;
    std::vector<Drawable>& _drawables;
    const ShapeMask* _current = nullptr;
    Stencil _test;
    uint8_t _value = FirstValue;
};

bool IsUpright(const Affine& world) {
    return world.x.y == 0 && world.y.x == 0;
}

/// The usual cut-out, a spotlight in plain colour, needs no stencil and so gets a smooth edge: the colour is drawn all
/// round the hole, and in it wherever the hole's picture is see-through. False for any other case.
bool AddSpotlight(const Drawable& shade, const ShapeMask* mask, std::vector<Drawable>& drawables) {
    if (!mask || mask->KeepsInside() || mask->Outer() || !mask->Shape() || !shade.mesh->IsPlainColor()) return false;
    const Rect all = (shade.world * shade.mesh->bounds).Intersection(shade.clip);
    Drawable rim = DrawableOf(*mask->Shape(), all);
    if (!IsUpright(shade.world) || !IsUpright(rim.world)) return false;

    const Rect hole = (rim.world * rim.mesh->bounds).Intersection(all);
    if (!mask->Shape()->IsRunning() || rim.mesh->quads.empty() || !HasArea(hole)) {
        drawables.push_back(shade);
        return true;
    }
    for (const Rect& side : {Rect{all.min, {all.max.x, hole.min.y}}, Rect{{all.min.x, hole.max.y}, all.max},
                             Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                             Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}}) {
        if (HasArea(side)) drawables.emplace_back(shade).clip = side;
    }
    rim.color = shade.color;
    rim.inverted = true;
    drawables.push_back(rim);
    return true;
}

}  // namespace

bool Drawable::Covers(const Rect& area) const {
    const bool opaque = mesh->opaque && color.a >= 1 && !additive && !inverted && program <= Program::Grey;
    if (!opaque || stencil != Stencil() || !IsUpright(world)) return false;
    const Rect covered = (world * mesh->bounds).Intersection(clip);
    constexpr float Rounding = 0.1f;
    return covered.Contains(area.min + Rounding) && covered.Contains(area.max - Rounding);
}

void CollectDrawables(const Rect& view, const Node* subject, std::vector<Drawable>& drawables) {
    static std::vector<DrawItem> items;
    items.clear();
    CollectInDrawOrder(Placed::Kind::Graphic, items);
    drawables.clear();
    StencilWriter stencil(view, drawables);
    for (const auto& [placed, state] : items) {
        auto& graphic = static_cast<Graphic&>(*placed);
        const Color color = graphic.GetColor().WithAlpha(Clamp01(graphic.Alpha()) * state.alpha);
        if (color.a < Invisible || graphic.IsShapeOnly()) continue;
        if (subject && !graphic.GetNode().IsWithin(*subject)) continue;

        Drawable drawable = DrawableOf(graphic, state.clip.Intersection(view));
        if (drawable.mesh->quads.empty()) continue;
        if (!HasArea((drawable.world * drawable.mesh->bounds).Intersection(drawable.clip))) continue;
        drawable.color = color;
        drawable.additive = graphic.IsAdditive();
        const auto* mask = static_cast<const ShapeMask*>(state.mask);
        if (!graphic.GetMaterial() && AddSpotlight(drawable, mask, drawables)) continue;
        // A mask's own image keeps its smooth edge.
        drawable.stencil = stencil.Enter(mask && mask->Shape() == &graphic ? mask->Outer() : mask);
        if (graphic.GetMaterial()) graphic.GetMaterial()->Apply(drawable);
        if (drawable.color.a < Invisible) continue;

        if (drawable.Covers(view)) {
            // What materials wrote into the stencil may still be needed.
            std::erase_if(drawables, [](const Drawable& hidden) { return hidden.stencil.write == StencilWrite::Keep; });
            stencil.Forget();
        }
        drawables.push_back(drawable);
    }
}

}  // namespace engine
