#pragma once

#include "engine/controls/HitArea.h"
#include "engine/controls/Input.h"

namespace engine {

/// Drags its content within a viewport, with inertia and a soft edge. It does not clip: add a `RectMask`.
/// Fields: `content`, `viewport` (its own node when absent), `horizontal`, `vertical` (on by default), `elastic`.
class ScrollView final : public HitArea, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Node& Content() const { return *_content; }
    Node& Viewport() const { return _viewport ? *_viewport : GetNode(); }

    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }
    void SetVertical(bool scrolls) { _vertical = scrolls; }

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    /// With the normalised position, in every frame in which the content has moved.
    Event<Vec2> OnValueChanged;

private:
    void LateUpdate() override;
    Vec2 Axes() const { return {_horizontal, _vertical}; }
    Rect ContentBounds() const;
    Vec2 Overshoot(Vec2 shift = {}) const;

    Ref<Node> _content, _viewport;
    bool _horizontal = false, _vertical = true, _elastic = true;
    bool _dragging = false;
    Vec2 _dragStart, _contentStart, _lastPosition, _velocity;
};

}  // namespace engine
