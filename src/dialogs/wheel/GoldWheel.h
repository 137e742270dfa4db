#pragma once

#include "dialogs/wheel/Wheel.h"

namespace dialogs {

/// The wheel of the paid spin. Field: `blinkAnimator`, whose clip "show" follows a spin.
class GoldWheel final : public Wheel {
public:
    void Describe(Fields& fields) override;

    void StartRotation(float localAngle, float time, Callback onApplyReward, Callback onComplete) override;

private:
    void PlayBlink(Callback onComplete);

    Ref<Animator> _blinkAnimator;
};

}  // namespace dialogs
