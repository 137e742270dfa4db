/*
 * Drives one run at a time, interpolating a Vec2 each frame and handing it to the subclass's
 * Apply. Start replaces the whole run, the setters then adjust it, and Update counts off the
 * delay, steps the value and fires the callbacks.
 */
#include "ui/effects/SoftwareAnimation.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "ui/effects/ProgramMove.h"
#include "ui/effects/ProgramRotate.h"

namespace ui {

REGISTER_COMPONENT(ProgramMove);
REGISTER_COMPONENT(ProgramRotate);

void SoftwareAnimation::Describe(Fields& fields) {
    fields("curves", _curves);
}

SoftwareAnimation& SoftwareAnimation::Start(Vec2 from, Vec2 to, float duration) {
    _run = {.playing = true, .duration = duration, .from = from, .to = to};
    return *this;
}

void SoftwareAnimation::CancelAnimation() {
    _run = {};
}

SoftwareAnimation& SoftwareAnimation::SetCurve(std::string_view name) {
    // The run points into `_curves`, so that list must not change while a run uses it.
    if (const auto found = std::ranges::find(_curves, name, &Curve::Name); found != _curves.end()) _run.curve = &*found;
    return *this;
}

SoftwareAnimation& SoftwareAnimation::SetDelay(float seconds) {
    _run.delay = seconds;
    return *this;
}

SoftwareAnimation& SoftwareAnimation::SetSpeed(float speed) {
    _run.speed = speed;
    return *this;
}

SoftwareAnimation& SoftwareAnimation::SetOnComplete(Callback onComplete) {
    _run.onComplete = onComplete;
    return *this;
}

SoftwareAnimation& SoftwareAnimation::SetOnUpdate(Callback onUpdate) {
    _run.onUpdate = onUpdate;
    return *this;
}

SoftwareAnimation& SoftwareAnimation::SetOnStart(Callback onStart) {
    _run.onStart = onStart;
    return *this;
}

void SoftwareAnimation::Update() {
    if (_run.delay > 0) {
        // What is left of the last frame is not carried over: with frames of 0.02 s, a delay of
        // 0.05 s waits three frames.
        _run.delay -= Time::Delta();
        return;
    }
    if (!_run.playing) return;
    // Taken out before the call, so that it runs once per run.
    std::exchange(_run.onStart, {})();
    // Either callback may cancel the run, which must not then jump to a cleared target.
    if (!_run.playing) return;

    // Sampled before the time advances, so a run with a duration begins at t = 0; without one it
    // goes straight to 1.
    const float t = _run.duration > 0 ? _run.timeElapsed / _run.duration : 1;
    Apply(Lerp(_run.from, _run.to, _run.curve ? _run.curve->Evaluate(t) : t));
    _run.timeElapsed += _run.speed * Time::Delta();
    _run.onUpdate();
    if (!_run.playing || _run.timeElapsed < _run.duration) return;

    // Ends exactly on the target, whatever the curve gives at 1.
    Apply(_run.to);
    _run.playing = false;
    // Copied first, as onUpdate may start a new run, which clears the stored callbacks.
    const Callback onComplete = _run.onComplete;
    _run.onUpdate();
    onComplete();
}

}  // namespace ui
