/*
 * Animates a hint through its X scale, alpha and position, with a tween slot for each so that they
 * can be cancelled separately. `Show` and `Hide` give the completion to the alpha tween alone, so
 * it is not called twice, and `_isShown` changes before the animation ends.
 */
#include "ui/bubbles/Bubble.h"

#include "engine/scene/Fields.h"
#include "ui/widgets/Motion.h"

namespace ui {

void Bubble::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields("canvasGroup", _canvasGroup);
}

void Bubble::Show(bool smoothly, float time, float delay, Callback onComplete) {
    _isShown = true;
    // Opens to the X scale stored by `Init`: a bubble set up at 0.5 returns to 0.5.
    _scaleLtd.Play(TweenScaleX(GetNode(), _initScale.x, time).Delay(delay).Eased(Ease::OutBack), smoothly);
    _alphaLtd.Play(TweenAlpha(*_canvasGroup, 1, time).Delay(delay).Eased(Ease::OutBack).Then(onComplete), smoothly);
}

void Bubble::Hide(bool smoothly, float time, Callback onComplete) {
    _isShown = false;
    _scaleLtd.Play(TweenScaleX(GetNode(), 0, time).Eased(Ease::InBack), smoothly);
    _alphaLtd.Play(TweenAlpha(*_canvasGroup, 0, time).Eased(Ease::InBack).Then(onComplete), smoothly);
}

void Bubble::SetLocalPosition(Vec2 position, bool smoothly, float time, float delay, Callback onComplete) {
    _moveLtd.Play(TweenMoveLocal(GetNode(), position, time).Delay(delay).Eased(Ease::OutBack).Then(onComplete),
                  smoothly);
}

void Bubble::PlayPressedAnimation() {
    const ScaleStep down{Vec2(0.8f), 0.2f}, up{Vec2(1), 0.2f};
    // Shares the scale slot with `Show` and `Hide`.
    PlayScaleSteps(*this, _scaleLtd, GetNode(), {down, up, down, up});
}

void Bubble::PlayBlinkAnimation() {
    PlayScaleSteps(*this, _scaleLtd, GetNode(), {{Vec2(0.8f), 0.2f}, {Vec2(1), 0.6f, Ease::OutElastic}});
}

}  // namespace ui
