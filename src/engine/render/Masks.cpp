/*
 * Confines drawing and presses to an area, or keeps them out of one. On the walk through the
 * scene, ModifyDraw narrows the clip rectangle or links a shape mask to the one above it, a chain
 * that StencilWriter follows later.
 */
#include "engine/render/Masks.h"

#include "engine/render/Image.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(Mask);
REGISTER_COMPONENT(CutOut);

void RectMask::Describe(Fields& fields) {
    fields("inset", _inset);
}

Rect RectMask::LocalArea() const {
    const Rect rect = GetNode().LocalRect();
    return {rect.min + Vec2(_inset.left, _inset.bottom), rect.max - Vec2(_inset.right, _inset.top)};
}

void RectMask::ModifyDraw(DrawState& state) {
    state.clip = state.clip.Intersection(GetNode().World() * LocalArea());
}

bool RectMask::AcceptsHit(Vec2 point) const {
    // A world transform that is degenerate has no inverse for ToLocal, so it accepts nothing.
    return !GetNode().World().IsDegenerate() && LocalArea().Contains(GetNode().ToLocal(point));
}

void ShapeMask::ModifyDraw(DrawState& state) {
    _outer = static_cast<const ShapeMask*>(state.mask);
    state.mask = this;
    // Only a rough cut, as the stencil gives the exact shape. A cut-out keeps the outside, so its
    // rectangle must not narrow the clip.
    if (KeepsInside()) state.clip = state.clip.Intersection(GetNode().WorldRect());
}

Image* ShapeMask::Shape() const {
    return _shape.Get();
}

void Mask::Describe(Fields& fields) {
    fields("showImage", _showImage);
}

void Mask::OnCreate() {
    _shape = GetNode().Get<Image>();
    if (_shape) _shape->SetShapeOnly(!_showImage);
}

bool Mask::AcceptsHit(Vec2 point) const {
    return GetNode().Contains(point);
}

void CutOut::Describe(Fields& fields) {
    fields("hole", _shape);
}

void CutOut::OnCreate() {
    if (_shape) _shape->SetShapeOnly(true);
}

bool CutOut::AcceptsHit(Vec2 point) const {
    // Without a running image there is no hole, and every press is accepted.
    return !_shape || !_shape->IsRunning() || !_shape->GetNode().Contains(point);
}

}  // namespace engine
