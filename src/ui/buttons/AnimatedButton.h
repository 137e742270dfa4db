#pragma once

#include <string>

#include "engine/controls/Button.h"
#include "ui/widgets/CanvasOwner.h"
#include "ui/widgets/Motion.h"

namespace ui {

class ButtonEventHandler;
class BuyCoinsButton;

/// Shows, hides and pulses a button by its scale. Fields: `button`, `buyCoinsButton`, `buttonEventHandler`, `canvas`
/// (each on the same node when absent), `playCollisionVibration`.
class AnimatedButton final : public Component, public CanvasOwner {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Init(); }
    void Init();

    Button& GetButton() const { return *_button; }
    ButtonEventHandler& GetButtonEventHandler() const { return *_buttonEventHandler; }
    /// Null when the button has no coin price.
    BuyCoinsButton* GetBuyCoinsButton() const { return _buyCoinsButton.Get(); }

    /// "" and -1 without a canvas.
    std::string GetSortingLayer() const { return _canvas ? _canvas->GetSortingLayer() : ""; }
    int GetSortingOrder() const { return _canvas ? _canvas->GetSortingOrder() : -1; }

    /// Always ends at scale 1. The delay counts only when smooth.
    void ShowScale(bool smoothly, float delay = 0, Callback onComplete = {});
    void HideScale(bool smoothly, float delay = 0, Callback onComplete = {});
    /// Follows the last show or hide, not the scale; false before either.
    bool IsShown() const { return _isShown; }

    void PlayBlinkAnimation();
    /// The first pulse after `timeToNextBlinkAnimation`, then one every `delay`.
    void PlayRepeatingBlinkAnimation(float delay = 4, float timeToNextBlinkAnimation = 0);
    void StopRepeatingBlinkAnimation() { _needRepeatingBlinkAnimation = false; }
    /// The bump when a flying item lands.
    void PlayCollisionAnimation();
    void TryCancelScaleLtd() { _scaleLtd.Cancel(); }

private:
    void Update() override;
    void SetShown(bool shown);
    void Pulse(std::vector<ScaleStep> steps);

    Ref<Button> _button;
    Ref<BuyCoinsButton> _buyCoinsButton;
    Ref<ButtonEventHandler> _buttonEventHandler;
    bool _plauPlayCollisionVibration = true;
    TweenSlot _scaleLtd;
    Vec2 _initScaleButton{};
    bool _needRepeatingBlinkAnimation = false;
    float _timeToNextBlinkAnimation = 0;
    float _delayBetweenRepeatingBlink = 0;
    bool _isShown = false;
};

}  // namespace ui
