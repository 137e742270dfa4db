/*
 * Adds a blink to the end of a wheel's spin: the caller's `onComplete` is handed on to the clip,
 * so it runs after the blinking and not when the wheel stops.
 */
#include "dialogs/wheel/GoldWheel.h"

#include "engine/scene/Fields.h"
#include "frame/extensions/Animation.h"

namespace dialogs {

REGISTER_COMPONENT(GoldWheel);

void GoldWheel::Describe(Fields& fields) {
    Wheel::Describe(fields);
    fields("blinkAnimator", _blinkAnimator);
}

void GoldWheel::StartRotation(float localAngle, float time, Callback onApplyReward, Callback onComplete) {
    Wheel::StartRotation(localAngle, time, onApplyReward, {this, [=, this] { PlayBlink(onComplete); }});
}

void GoldWheel::PlayBlink(Callback onComplete) {
    frame::TriggerAndWait(*_blinkAnimator, "show", onComplete);
}

}  // namespace dialogs
