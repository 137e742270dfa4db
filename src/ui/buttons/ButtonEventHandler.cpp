/*
 * Shrinks a node while it is pressed, with an optional sound and vibration, and scales it back on
 * release. Both directions use the same tween slot and start from the resting scale that `Init`
 * stores.
 */
#include "ui/buttons/ButtonEventHandler.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "frame/audio/SoundManager.h"
#include "frame/audio/VibrationController.h"

namespace ui {

REGISTER_COMPONENT(ButtonEventHandler);

void ButtonEventHandler::Describe(Fields& fields) {
    fields.Optional("button", _button);
    fields("scaleButton", _scaleButton);
    fields("time", _time);
    fields("playSound", _playSound);
    fields("playVibration", _playVibration);
    fields("pathToSound", _pathToSound);
}

void ButtonEventHandler::Init() {
    // The flag is set and its old value tested in one step, so a later call cannot store a
    // shrunken scale as the resting one.
    if (!std::exchange(_wasInitialize, true) && _button) _initScaleButton = _button->LocalScale();
}

void ButtonEventHandler::SetEnable(bool enable, bool needSetDefaultScale) {
    // The scale is reset only when the state really changes, and then without animation.
    if (std::exchange(Enable, enable) != enable && needSetDefaultScale) ScaleButtonUp(false);
}

void ButtonEventHandler::OnPointerDown(const PointerEvent&) {
    if (!Enable) return;
    ScaleButtonDown();
    if (_playSound) frame::Root().SoundManager().PlaySound(_pathToSound);
    if (_playVibration) frame::Root().VibrationController().LightImpactVibration();
}

void ButtonEventHandler::OnPointerUp(const PointerEvent&) {
    if (Enable) ScaleButtonUp();
}

void ButtonEventHandler::ScaleButtonDown() {
    // Subtracts a fixed amount, not a percentage: 1 becomes 0.95 and 0.5 becomes 0.45 with the
    // default.
    if (_button) _scaleLtd = TweenScale(*_button, _initScaleButton - _scaleButton, _time);
}

void ButtonEventHandler::ScaleButtonUp(bool smoothly) {
    if (_button) _scaleLtd.Play(TweenScale(*_button, _initScaleButton, _time), smoothly);
}

void ButtonEventHandler::EmulateButtonPress() {
    ScaleButtonDown();
    DelayedCall(this, _time, [this] { ScaleButtonUp(); });
}

}  // namespace ui
