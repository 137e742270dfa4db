#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Prefab.h"
#include "ui/widgets/CanvasOwner.h"

namespace farm {

/// The icon of a build offer, which the player drags onto the target.
class DragObject final : public Component, public ui::CanvasOwner {
public:
    void Describe(Fields& fields) override;
    /// Answers with the picture that it made from the template; null when that failed.
    Node* Init(const Prefab& picture);

    void SetPosition(Vec2 world);
    void MoveBack() { MoveToPosition(_initPosition); }
    void SnapTo(Node& target);
    /// Turns its idle nudge towards a world point; the picture stays upright.
    void UpdateRotation(Vec2 to);

    void SetOpenStay() { _animator->SetTrigger("open_stay"); }
    void SetCloseStay() { _animator->SetTrigger("idle_stay"); }
    void SetReadyStay() { _animator->SetTrigger("ready_stay"); }

private:
    void MoveToPosition(Vec2 local);

    Ref<Node> _root, _dragItem;
    Ref<Animator> _animator;
    Vec2 _initPosition;
    TweenSlot _moveLtd;
};

}  // namespace farm
