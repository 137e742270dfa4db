#pragma once

#include "engine/animation/Animator.h"
#include "mainboard/header/Rope.h"
#include "ui/widgets/CanvasOwner.h"

namespace mainboard {

/// A title board on two ropes. Its `canvas` is the board itself; the ropes lie 5 orders above it and the hooks 10.
class Signboard final : public Component, public ui::CanvasOwner {
public:
    void Describe(Fields& fields) override;
    void Init();

    void SetSortingLayer(std::string_view layer) override;
    void SetSortingOrder(int order) override;

    void ShowRopes(bool smoothly);
    void HideRopes(bool smoothly);
    /// The ropes swing for as long as the clip lasts.
    void PlaySwayingAnimation();

private:
    std::array<Rope*, 2> Ropes() const { return {&*_leftRope, &*_rightRope}; }
    void SetRopePhysics(bool enable);

    Ref<Animator> _animator;
    Ref<Canvas> _stubsCanvas;
    Ref<Rope> _leftRope, _rightRope;
    TweenSlot _animationLtd;
};

}  // namespace mainboard
