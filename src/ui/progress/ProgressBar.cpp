/*
 * Drives a sliding fill and a "from/to" label with the same time, delay and easing, so that they
 * move together. Showing and hiding share one slot, so the later call wins.
 */
#include "ui/progress/ProgressBar.h"

#include "engine/scene/Fields.h"
#include "ui/widgets/Motion.h"

namespace ui {

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Describe(Fields& fields) {
    fields("progressFilled", _progressFilled);
    fields("progressLabel", _progressLabel);
}

void ProgressBar::SetProgress(int from, int to, bool smoothly, float time, float delay, Callback onComplete,
                              Callback onUpdate, Ease easy) {
    // The cast avoids integer division: 3 of 4 gives 0.75, not 0. A `to` of 0 never reaches the
    // division.
    const float ratio = to > 0 ? static_cast<float>(from) / static_cast<float>(to) : 1;
    _progressFilled->SetProgress(ratio, smoothly, time, delay, {}, easy);
    // Only the label gets the callbacks, so `onComplete` runs once for the pair.
    _progressLabel->SetProgress(from, to, smoothly, time, delay, onComplete, onUpdate, easy);
}

void ProgressBar::Show(bool smoothly) {
    _scaleLtd.Play(TweenPopIn(GetNode()), smoothly);
}

void ProgressBar::Hide(bool smoothly) {
    _scaleLtd.Play(TweenPopOut(GetNode()), smoothly);
}

}  // namespace ui
