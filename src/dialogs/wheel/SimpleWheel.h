#pragma once

#include "dialogs/wheel/Wheel.h"
#include "engine/render/Image.h"

namespace dialogs {

/// The everyday wheel: after a spin a light runs round its rim. Field: `flashs`, the lights in running order.
class SimpleWheel final : public Wheel {
public:
    void Describe(Fields& fields) override;

    void Refresh() override;
    void StartRotation(float localAngle, float time, Callback onApplyReward, Callback onComplete) override;

private:
    void PlayCircularLightingAnimation(Callback onComplete);
    /// Off, on, off, on.
    void PlayFlashAnimation(Callback onComplete, int step = 0);
    void PlayFlashEffect(float alpha, float delay, Callback onComplete);

    std::vector<Ref<Image>> _flashs;
};

}  // namespace dialogs
