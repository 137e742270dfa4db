#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "frame/Vocabulary.h"

namespace farm {

/// The rotation that turns something drawn pointing down along `direction`.
float AngleFromDown(Vec2 direction);

/// Points from a build offer's icon to its target.
class DirectionArrow final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(bool smoothly) { _alphaLtd.Play(TweenAlpha(*_canvasGroup, 1, 0.3f), smoothly); }
    void Hide(bool smoothly) { _alphaLtd.Play(TweenAlpha(*_canvasGroup, 0, 0.3f), smoothly); }
    void SetOpenStay() { _animator->SetTrigger("open_stay"); }
    /// Towards a world point.
    void UpdateRotation(Vec2 to);

private:
    Ref<Animator> _animator;
    Ref<CanvasGroup> _canvasGroup;
    TweenSlot _alphaLtd;
};

}  // namespace farm
