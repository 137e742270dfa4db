/*
 * Animates a button's scale through one tween slot, shared by showing, hiding and pulsing, and
 * turns press feedback off while it is hidden or a pulse begins. `Init` stores the resting scale
 * from which the pulse steps are worked out. `Update` counts down to the next repeating blink.
 */
#include "ui/buttons/AnimatedButton.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "frame/audio/VibrationController.h"
#include "ui/buttons/ButtonEventHandler.h"
#include "ui/buttons/BuyCoinsButton.h"

namespace ui {

REGISTER_COMPONENT(AnimatedButton);

namespace {

constexpr float PulseStepTime = 0.2f;

}  // namespace

void AnimatedButton::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields("button", _button);
    fields("buttonEventHandler", _buttonEventHandler);
    // The lookup comes first so that an absent field falls back to the component on this node,
    // which may be null.
    _buyCoinsButton = GetNode().Get<BuyCoinsButton>();
    fields.Optional("buyCoinsButton", _buyCoinsButton);
    fields("playCollisionVibration", _plauPlayCollisionVibration);
}

void AnimatedButton::Init() {
    if (_button) _initScaleButton = _button->GetNode().LocalScale();
}

void AnimatedButton::ShowScale(bool smoothly, float delay, Callback onComplete) {
    SetShown(true);
    _scaleLtd.Play(TweenPopIn(GetNode()).Delay(delay).Then(onComplete), smoothly);
}

void AnimatedButton::HideScale(bool smoothly, float delay, Callback onComplete) {
    SetShown(false);
    _scaleLtd.Play(TweenPopOut(GetNode()).Delay(delay).Then(onComplete), smoothly);
}

void AnimatedButton::SetShown(bool shown) {
    _isShown = shown;
    // Writes the flag directly, which skips the scale reset that `SetEnable` makes.
    _buttonEventHandler->Enable = shown;
}

void AnimatedButton::PlayBlinkAnimation() {
    // A resting scale of 1 goes to 0.8, 1, 0.8 and 1, taking 0.8 s in all.
    const ScaleStep down{_initScaleButton * 0.8f, PulseStepTime}, up{_initScaleButton, PulseStepTime};
    Pulse({down, up, down, up});
}

void AnimatedButton::PlayRepeatingBlinkAnimation(float delay, float timeToNextBlinkAnimation) {
    _needRepeatingBlinkAnimation = true;
    _timeToNextBlinkAnimation = timeToNextBlinkAnimation;
    _delayBetweenRepeatingBlink = delay;
}

void AnimatedButton::PlayCollisionAnimation() {
    if (_plauPlayCollisionVibration) frame::Root().VibrationController().MediumImpactVibration();
    Pulse({{_initScaleButton * 1.1f, PulseStepTime}, {_initScaleButton, PulseStepTime}});
}

void AnimatedButton::Pulse(std::vector<ScaleStep> steps) {
    // This also lets go of a press in progress, whose release would go unheard.
    _buttonEventHandler->SetEnable(false);
    PlayScaleSteps(*this, _scaleLtd, GetNode(), std::move(steps),
                   {this, [this] { _buttonEventHandler->Enable = true; }});
}

void AnimatedButton::Update() {
    if (!_needRepeatingBlinkAnimation) return;
    _timeToNextBlinkAnimation -= Time::Delta();
    // With the default arguments the countdown starts at 0, so the first blink comes on the next
    // update and later ones about every 4 s.
    if (_timeToNextBlinkAnimation > 0) return;
    _timeToNextBlinkAnimation = _delayBetweenRepeatingBlink;
    PlayBlinkAnimation();
}

}  // namespace ui
