/*
 * Adds rim lights to the base wheel's rotation. When the wheel stops and the reward callback has
 * run, the lights pulse one after another, then flash together four times, and then the caller's
 * completion runs. The last flash leaves them lit until Refresh, which the next rotation calls
 * first.
 */
#include "dialogs/wheel/SimpleWheel.h"

#include "engine/scene/Fields.h"
#include "ui/widgets/Motion.h"

namespace dialogs {

REGISTER_COMPONENT(SimpleWheel);

namespace {

constexpr float Beat = 0.1f;
constexpr int FlashSteps = 4;

}  // namespace

void SimpleWheel::Describe(Fields& fields) {
    Wheel::Describe(fields);
    fields("flashs", _flashs);
}

void SimpleWheel::Refresh() {
    for (const auto& light : _flashs) {
        CancelTweens(*light);
        light->SetAlpha(0);
    }
}

void SimpleWheel::StartRotation(float localAngle, float time, Callback onApplyReward, Callback onComplete) {
    Refresh();
    const Callback flash{this, [=, this] { PlayFlashAnimation(onComplete); }};
    Wheel::StartRotation(localAngle, time, onApplyReward, {this, [=, this] { PlayCircularLightingAnimation(flash); }});
}

void SimpleWheel::PlayCircularLightingAnimation(Callback onComplete) {
    const auto pulse = [this](const Ref<Image>& light, float delay, const Callback& done) {
        TweenAlpha(*light, 1, Beat).Delay(delay).Then(this, [=] { TweenAlpha(*light, 0, Beat).Then(done); });
    };
    // Starts are one beat apart and a pulse takes two, so a light fades out while its neighbour
    // fades in.
    ui::Stagger(_flashs, 0, Beat, pulse, onComplete);
}

void SimpleWheel::PlayFlashAnimation(Callback onComplete, int step) {
    if (step == FlashSteps) return onComplete();
    // The remainder gives alpha 0, 1, 0, 1 for steps 0 to 3. A step waits one beat and fades for
    // another, so the four take about 0.8 seconds.
    PlayFlashEffect(static_cast<float>(step % 2), Beat,
                    {this, [=, this] { PlayFlashAnimation(onComplete, step + 1); }});
}

void SimpleWheel::PlayFlashEffect(float alpha, float delay, Callback onComplete) {
    const auto fade = [alpha](const Ref<Image>& light, float wait, const Callback& done) {
        TweenAlpha(*light, alpha, Beat).Delay(wait).Then(done);
    };
    ui::Stagger(_flashs, delay, 0, fade, onComplete);
}

}  // namespace dialogs
