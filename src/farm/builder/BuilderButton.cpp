/*
 * Animates the button of a build offer and its progress ring. Button scale, ring scale and
 * movement have separate tween slots and can run side by side, while showing, hiding and resizing
 * the button share one. To glide to a new parent, call `Attach` first and `MoveToParent` after it.
 */
#include "farm/builder/BuilderButton.h"

#include "engine/scene/Fields.h"
#include "ui/buttons/ButtonEventHandler.h"
#include "ui/progress/ProgressFilled.h"
#include "ui/widgets/Motion.h"

namespace farm {

REGISTER_COMPONENT(BuilderButton);

void BuilderButton::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields("button", _button);
    fields("buttonEventHandler", _buttonEventHandler);
    fields("progress", _progress);
}

void BuilderButton::SetScaleButton(float scale, bool smoothly) {
    _scaleButtonLtd.Play(TweenScale(GetNode(), scale, 0.2f).Eased(Ease::OutBack), smoothly);
}

void BuilderButton::ShowButton(bool smoothly, float delay) {
    _scaleButtonLtd.Play(ui::TweenPopIn(GetNode()).Delay(delay), smoothly);
}

void BuilderButton::HideButton(bool smoothly, float delay, Callback onComplete) {
    _scaleButtonLtd.Play(ui::TweenPopOut(GetNode()).Delay(delay).Then(onComplete), smoothly);
}

void BuilderButton::ShowProgress(bool smoothly, float delay, Callback onComplete) {
    _scaleProgressLtd.Play(ui::TweenPopIn(_progress->GetNode()).Delay(delay).Then(onComplete), smoothly);
}

void BuilderButton::HideProgress(bool smoothly) {
    _scaleProgressLtd.Play(TweenScale(_progress->GetNode(), 0.f, 0.15f).Eased(Ease::InBack), smoothly);
}

void BuilderButton::UpdateProgress(bool smoothly, float progress, float delay) {
    _progress->SetProgress(progress, smoothly, 0.4f, delay);
}

void BuilderButton::Attach(Node& parent) {
    // A move still running aims at a place relative to the old parent, so it has to stop before
    // the switch.
    _moveLtd.Cancel();
    // Read before the parent changes and written back after it, so the button does not jump.
    const Vec2 position = GetNode().Position();
    GetNode().SetParent(parent, false);
    GetNode().SetPosition(position);
}

void BuilderButton::MoveToParent(bool smoothly, Callback onComplete) {
    // The empty vector is the local origin, so the button comes to rest on its parent.
    _moveLtd.Play(TweenMoveLocal(GetNode(), {}, 0.5f).Eased(Ease::OutBack).Then(onComplete), smoothly);
}

void BuilderButton::SetPressFeedback(bool enable) {
    _buttonEventHandler->SetEnable(enable, false);
}

}  // namespace farm
