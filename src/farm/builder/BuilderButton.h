#pragma once

#include "engine/animation/Tween.h"
#include "engine/controls/Button.h"
#include "ui/widgets/CanvasOwner.h"

namespace ui {
class ButtonEventHandler;
class ProgressFilled;
}  // namespace ui

namespace farm {

/// The round button of a build offer, with the ring that fills with the player's stars.
class BuilderButton final : public Component, public ui::CanvasOwner {
public:
    void Describe(Fields& fields) override;

    Button& GetButton() const { return *_button; }
    void SetScaleButton(float scale, bool smoothly);
    void ShowButton(bool smoothly, float delay);
    void HideButton(bool smoothly, float delay, Callback onComplete);
    void ShowProgress(bool smoothly, float delay, Callback onComplete);
    void HideProgress(bool smoothly);
    void UpdateProgress(bool smoothly, float progress, float delay);

    /// Stops, and changes its parent without moving.
    void Attach(Node& parent);
    void MoveToParent(bool smoothly, Callback onComplete = {});
    /// While the offer is open, a press on the button starts a drag and must not shrink it.
    void SetPressFeedback(bool enable);

private:
    Ref<Button> _button;
    Ref<ui::ButtonEventHandler> _buttonEventHandler;
    Ref<ui::ProgressFilled> _progress;
    TweenSlot _scaleButtonLtd, _scaleProgressLtd, _moveLtd;
};

}  // namespace farm
