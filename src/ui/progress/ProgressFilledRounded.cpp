/*
 * Shows progress by sliding the filling sideways along its track instead of resizing it.
 */
#include "ui/progress/ProgressFilledRounded.h"

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "frame/audio/VibrationController.h"

namespace ui {

REGISTER_COMPONENT(ProgressFilledRounded);

void ProgressFilledRounded::Describe(Fields& fields) {
    fields("area", _area);
    fields("filling", _filling);
    fields("playVibration", _playVibration);
}

void ProgressFilledRounded::SetProgress(float value, bool smoothly, float time, float delay, Callback onComplete,
                                        Ease easy) {
    // Instant changes stay still, including the reset to 0 in `OnCreate`.
    if (smoothly && _playVibration) frame::Root().VibrationController().LightImpactVibration(4, 0.1f);
    // The offset runs from minus one track width when empty to 0 when full: on a track 200 wide,
    // 0.25 gives 200 * (0.25 - 1) = -150.
    const float x = _area->Size().x * (Clamp01(value) - 1);
    _changeLtd.Play(TweenMoveLocalX(*_filling, x, time).Delay(delay).Eased(easy).Then(onComplete), smoothly);
}

void ProgressFilledRounded::TryCancelChangeLtd(bool needComplete) {
    needComplete ? _changeLtd.Complete() : _changeLtd.Cancel();
}

}  // namespace ui
