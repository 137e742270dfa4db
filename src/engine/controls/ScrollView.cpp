/*
 * Moves a content node within a viewport, first by drag and then by its remaining speed.
 * `OnBeginDrag` notes where finger and content start, `OnDrag` places the content relative to
 * them, and `LateUpdate` measures the speed during the drag and applies slowdown and spring after
 * it. Edges are compared in the viewport's space through `ContentBounds` and `Overshoot`.
 */
#include "engine/controls/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(ScrollView);

namespace {

/// The share of its speed that a flung list keeps after a second.
constexpr float SpeedKept = 0.135f;
/// How briskly, per second, content pulled past its edge returns.
constexpr float SpringRate = 14;

/// The further past the edge, the less the content follows.
float Resist(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // Keeps the sign and levels off towards the view's size: in a view of 100, an overshoot of 100
    // gives 100 - 100 / 1.55, about 35.
    return std::copysign(viewSize - viewSize / (std::abs(overshoot) * 0.55f / viewSize + 1), overshoot);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    HitArea::Describe(fields);
    fields("content", _content);
    fields.Optional("viewport", _viewport);
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
    fields("elastic", _elastic);
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    // Starts from the pointer's place before this frame's movement, so the `OnDrag` that follows
    // at once applies just that movement and not the whole slip up to the threshold.
    _dragStart = Viewport().ToLocal(event.position - event.delta);
    _contentStart = _content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const Vec2 now = _content->AnchoredPosition();
    // Worked out from the start of the drag, so neither rounding nor resistance builds up from
    // frame to frame.
    const Vec2 shift = (_contentStart + Viewport().ToLocal(event.position) - _dragStart - now) * Axes();
    const Vec2 over = Overshoot(shift), view = Viewport().Size();
    const Vec2 give = _elastic ? Vec2(Resist(over.x, view.x), Resist(over.y, view.y)) : Vec2();
    _content->SetAnchoredPosition(now + shift - over + give);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

Rect ScrollView::ContentBounds() const {
    Rect bounds = Viewport().World().Inverse() * _content->World() * _content->LocalRect();
    // Content smaller than the view rests on the side of its pivot.
    const Vec2 slack = glm::max(Viewport().Size() - bounds.Size(), Vec2());
    // With a view of 100, content of 60 and a pivot of 1, all 40 of slack goes below the content,
    // so it rests at the top.
    bounds.min -= slack * _content->Pivot();
    bounds.max += slack * (1.f - _content->Pivot());
    return bounds;
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
    if (Viewport().World().IsDegenerate()) return {};
    const Rect content = ContentBounds(), view = Viewport().LocalRect();
    // Positive for a gap at the left or bottom, negative at the right or top, zero while the view
    // is covered.
    return (glm::max(content.min + shift - view.min, Vec2()) + glm::min(content.max + shift - view.max, Vec2())) *
           Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect content = ContentBounds(), view = Viewport().LocalRect();
    const Vec2 hidden = content.Size() - view.Size(), before = view.min - content.min;
    return {hidden.x > 0.01f ? before.x / hidden.x : 0, hidden.y > 0.01f ? before.y / hidden.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Pending layout could still change the content's size, on which the target depends.
    Scene::RebuildLayout();
    if (Viewport().World().IsDegenerate()) return;
    const Rect content = ContentBounds(), view = Viewport().LocalRect();
    const Vec2 shift = view.min - position * (content.Size() - view.Size()) - content.min;
    _content->SetAnchoredPosition(_content->AnchoredPosition() + shift * Axes());
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0) return;
    if (_dragging) {
        // Blends in the newest speed, by a third at 60 frames per second, so one uneven frame does
        // not decide the fling.
        _velocity = Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / seconds, Clamp01(seconds * 20));
    } else {
        if (Input::WentDown() && Covers(Input::Position())) StopMovement();
        Scene::RebuildLayout();
        // The power makes the slowdown the same at different frame rates.
        _velocity *= std::pow(SpeedKept, seconds) * Axes();
        Vec2 shift = _velocity * seconds;
        const Vec2 over = Overshoot(shift);
        const float spring = 1 - std::exp(-SpringRate * seconds);
        for (const int axis : {0, 1}) {
            if (std::abs(over[axis]) > 0.01f) {
                // Without elasticity, or within half a unit of the edge, the gap closes at once;
                // otherwise a share of it closes each frame, about a fifth at 60 per second.
                const bool snaps = !_elastic || std::abs(over[axis]) < 0.5f;
                shift[axis] -= over[axis] * (snaps ? 1 : spring);
                _velocity[axis] *= snaps ? 0 : (1 - spring) * (1 - spring);
            }
            if (std::abs(_velocity[axis]) < 5) _velocity[axis] = 0;
        }
        if (shift != Vec2()) _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
    }
    const Vec2 position = _content->AnchoredPosition();
    // Runs during drags too, since the next frame's speed is measured from `_lastPosition`.
    if (std::exchange(_lastPosition, position) != position) OnValueChanged(NormalizedPosition());
}

}  // namespace engine
