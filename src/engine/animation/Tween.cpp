/*
 * Keeps the list of tweens and moves them on. Tween handles only refer to the states in the list,
 * and AdvanceAll steps the running ones through delay, passes and completion. Finish marks a tween
 * as dead, and AdvanceAll removes the dead ones after its loop, so callbacks may start or cancel
 * tweens while it runs.
 */
#include "engine/animation/TweenState.h"
#include "engine/core/Logger.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

/// In creation order, so that of two tweens of one property the later wins.
std::vector<std::unique_ptr<TweenState>> tweens;

}  // namespace

TweenState& TweenState::Start(const Object* owner, float time) {
    // Allocated one by one, so that a reference to a tween holds when callbacks make the list
    // grow.
    TweenState& tween = *tweens.emplace_back(std::make_unique<TweenState>());
    tween.owner = owner;
    tween.time = std::max(time, 0.f);
    return tween;
}

void TweenState::AdvanceAll() {
    // Tweens that callbacks start wait for the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!tween.IsRunning()) continue;
        bool whole = false;
        Guarded("a tween", [&] {
            tween.Advance();
            whole = true;
        });
        if (!whole) tween.Finish(false);
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

void TweenState::DropAll() {
    tweens.clear();
}

void TweenState::Finish(bool runCompletion) {
    if (!IsRunning()) return;
    MarkDead();
    if (runCompletion) onComplete();
}

void TweenState::Advance() {
    elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    // Sums of frame times fall just short of round durations.
    constexpr float Tolerance = 1e-5f;
    if (!started) {
        if (elapsed + Tolerance < delay) return;
        started = true;
        // What is left over counts towards the first pass: a delay of 0.5 reached at 0.52 starts
        // it 0.02 in.
        elapsed -= std::max(delay, 0.f);
        onStart();
        if (!IsRunning()) return;
    }

    // One long frame can end several passes. With a time of 1, three passes and 2.5 elapsed, two
    // are taken off and the last stands at 0.5. A negative count stays as it is, so it never gets
    // to the final pass.
    while (elapsed >= time && time > 0 && passes != 1) {
        elapsed -= time;
        if (passes > 0) --passes;
        backwards = pingPong && !backwards;
    }
    const bool done = (passes == 1 || time == 0) && elapsed + Tolerance >= time;
    const float t = done ? 1 : time > 0 ? elapsed / time : 0;
    const float progress = Evaluate(ease, backwards ? 1 - t : t);
    apply(progress);
    if (IsRunning()) onUpdate(progress);
    if (done) Finish(true);
}

Tween::Tween(TweenState& state) : _state(state) {}

Tween Tween::Delay(float seconds) const {
    if (_state) _state->delay = seconds;
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::Then(Callback onComplete) const {
    if (_state) _state->onComplete = std::move(onComplete);
    return *this;
}

Tween Tween::OnStart(Callback onStart) const {
    if (_state) _state->onStart = std::move(onStart);
    return *this;
}

Tween Tween::OnUpdate(Action<float> onUpdate) const {
    if (_state) _state->onUpdate = std::move(onUpdate);
    return *this;
}

Tween Tween::Loop(int count) const {
    // Zero becomes one pass, because a counter at 0 would never get to 1.
    if (_state) _state->passes = count == 0 ? 1 : count;
    return *this;
}

Tween Tween::PingPong(int count) const {
    if (_state) _state->pingPong = true;
    // There and back are two passes, and a negative count stays negative.
    return Loop(count * 2);
}

Tween Tween::Unscaled() const {
    if (_state) _state->unscaled = true;
    return *this;
}

void Tween::Cancel(bool runCompletion) const {
    if (_state) _state->Finish(runCompletion);
}

void Tween::Complete() const {
    if (!IsRunning()) return;
    TweenState& tween = *_state;  // A callback may reassign this handle.
    // With no delay and no time, Advance counts the tween as done, even one that loops for ever.
    tween.delay = tween.time = tween.elapsed = 0;
    tween.Advance();
}

bool Tween::IsRunning() const {
    return _state && _state->IsRunning();
}

float Tween::Duration() const {
    return IsRunning() ? _state->delay + _state->time : 0;
}

Tween detail::StartTween(const Object* owner, float time, Action<float> apply) {
    TweenState& tween = TweenState::Start(owner, time);
    tween.apply = std::move(apply);
    return Tween(tween);
}

void CancelTweens(const Object& owner) {
    for (const auto& tween : tweens) {
        // Without the completion no callback runs, and the entry stays in the list, so the loop is
        // not disturbed.
        if (tween->owner == &owner) tween->Finish(false);
    }
}

int CountTweens() {
    return static_cast<int>(std::ranges::count_if(tweens, [](const auto& tween) { return tween->IsRunning(); }));
}

}  // namespace engine
