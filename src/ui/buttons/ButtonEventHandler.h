#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/controls/Input.h"
#include "frame/Vocabulary.h"

namespace ui {

/// Press feedback: a small shrink, a click and a light pulse. Fields: `button` (the node that shrinks), `scaleButton`,
/// `time`, `playSound`, `playVibration`, `pathToSound`.
class ButtonEventHandler final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Init(); }

    /// Only the first call has an effect.
    void Init();
    void SetEnable(bool enable, bool needSetDefaultScale = true);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    void ScaleButtonDown();
    void ScaleButtonUp(bool smoothly = true);
    /// Down and up again, silently, whatever `Enable` says.
    void EmulateButtonPress();

    /// Switches the feedback only: the button's owner still hears of clicks.
    bool Enable = true;

private:
    Ref<Node> _button;
    float _scaleButton = 0.05f;
    float _time = 0.1f;
    bool _playSound = true;
    bool _playVibration = true;
    std::string _pathToSound = "button_click";
    bool _wasInitialize = false;
    Vec2 _initScaleButton{};
    TweenSlot _scaleLtd;
};

}  // namespace ui
