/*
 * Pops the filled star in and out, with one tween slot for both directions. The callback is
 * chained to the end of the tween.
 */
#include "dialogs/rate/StarButton.h"

#include "engine/scene/Fields.h"
#include "ui/widgets/Motion.h"

namespace dialogs {

REGISTER_COMPONENT(StarButton);

void StarButton::Describe(Fields& fields) {
    fields("button", _button);
    fields("fullObject", _fullObject);
}

void StarButton::Show(bool smoothly, float delay, Callback onComplete) {
    _scaleLtd.Play(ui::TweenPopIn(*_fullObject).Delay(delay).Then(onComplete), smoothly);
}

void StarButton::Hide(bool smoothly, Callback onComplete) {
    _scaleLtd.Play(ui::TweenPopOut(*_fullObject).Then(onComplete), smoothly);
}

}  // namespace dialogs
