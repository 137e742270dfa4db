/*
 * Places and sizes a cutout with two independent tweens, one for position and one for size. The
 * completion callback hangs on the size tween alone, and Hide shrinks the cutout to zero size
 * without stopping a move.
 */
#include "ui/dialog/Focus.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(Focus);

void Focus::Describe(Fields& fields) {
    fields("root", _root);
    fields("cutout", _cutout);
}

void Focus::FocusToPosition(Vec2 position, Vec2 size, bool smoothlyScale, bool smoothlyPosition, float time,
                            float delay, Callback onComplete) {
    SetPosition(position, smoothlyPosition, time, delay);
    SetSize(size, smoothlyScale, time, delay, Ease::OutBack, onComplete);
}

void Focus::Hide(bool smoothly, float time, float delay, Callback onComplete) {
    SetSize({}, smoothly, time, delay, Ease::InBack, onComplete);
}

void Focus::SetPosition(Vec2 position, bool smoothly, float time, float delay) {
    // The tween works in local coordinates, so the world position is converted into the root's
    // space first.
    const Vec2 target = _root->ToLocal(position);
    _moveLtd.Play(TweenMoveLocal(*_cutout, target, time).Delay(delay).Eased(Ease::OutBack), smoothly);
}

void Focus::SetSize(Vec2 size, bool smoothly, float time, float delay, Ease ease, const Callback& onComplete) {
    _sizeLtd.Play(TweenSizeDelta(*_cutout, size, time).Delay(delay).Eased(ease).Then(onComplete), smoothly);
}

}  // namespace ui
