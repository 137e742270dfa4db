/*
 * Animates an image's fill amount between clamped values.
 */
#include "ui/progress/ProgressFilled.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(ProgressFilled);

void ProgressFilled::Describe(Fields& fields) {
    fields("fill", _fiil);
}

void ProgressFilled::SetProgress(float value, bool smoothly, float time, float delay, Callback onComplete) {
    // The new target is stored before the tween runs, so the next change starts from it even if
    // this one was cut short: after 0.2 to 0.8, a call with 1 starts at 0.8.
    const float from = std::exchange(CurrentValue, Clamp01(value));
    const Tween fill = TweenValue(_fiil.Get(), from, CurrentValue, time, &Image::SetFillAmount);
    _changeLTD.Play(fill.Delay(delay).Then(onComplete), smoothly);
}

void ProgressFilled::TryCancelChangeLtd(bool needComplete) {
    needComplete ? _changeLTD.Complete() : _changeLTD.Cancel();
}

}  // namespace ui
