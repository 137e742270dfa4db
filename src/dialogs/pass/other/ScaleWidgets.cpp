/*
 * Plays the showing or hiding of a scale mark as one tween, towards full size or the hidden scale
 * its subtype chose.
 */
#include "dialogs/pass/other/ScaleWidgets.h"

#include "engine/scene/Fields.h"

namespace dialogs::Other {

REGISTER_COMPONENT(TakeButton);
REGISTER_COMPONENT(Checker);
REGISTER_COMPONENT(Lock);
REGISTER_COMPONENT(Separator);

void ScaleWidget::SetShown(bool shown, bool smoothly, float time, float delay, Callback onComplete) {
    // A hidden scale of {0, 1} folds the mark in width only, while {0, 0} shrinks it to a point.
    const Tween tween = TweenScale(GetNode(), shown ? Vec2(1) : _hiddenScale, time);
    _scaleLtd.Play(tween.Delay(delay).Eased(shown ? _showEase : _hideEase).Then(onComplete), smoothly);
}

}  // namespace dialogs::Other
