#pragma once

#include "engine/render/Image.h"
#include "frame/Interactable.h"
#include "ui/buttons/ButtonParts.h"

namespace ui {

/// An on/off switch that handles its own taps. Fields: `checkmark` (the knob), `background`.
class ToggleButton final : public frame::Interactable, public ButtonParts {
public:
    void Describe(Fields& fields) override;

    void Init(bool enable);
    /// At once, and without `OnChange`.
    void SetEnable(bool value);
    bool IsOn() const { return _enable; }

    /// Runs with the new state after a tap.
    Action<bool> OnChange;

private:
    void OnChangeEnable();
    void ChangeColor(bool enable, bool smoothly);
    void MoveCheckmark(bool smoothly);
    float GetNeededXPositionForCheckmark() const { return _sizeCheckmark.x * (_enable ? 0.5f : -0.5f); }

    Ref<Node> _checkmark;
    Ref<Image> _background;
    Vec2 _sizeCheckmark{};
    bool _enable = false;
    TweenSlot _moveLTD, _colorLTD;
};

}  // namespace ui
