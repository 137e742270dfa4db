#pragma once

#include "engine/animation/Tween.h"

namespace engine {

/// A tween as the engine runs it. Game code sees only `Tween`.
struct TweenState final : Object {
    static TweenState& Start(const Object* owner, float time);
    static void AdvanceAll();
    static void DropAll();

    bool IsRunning() const { return IsAlive() && owner; }
    void Finish(bool runCompletion);
    void Advance();

    Ref<const Object> owner;
    float time = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::Linear;
    /// How many passes are left; negative for ever.
    int passes = 1;
    bool pingPong = false, backwards = false, unscaled = false, started = false;
    Action<float> apply, onUpdate;
    Callback onStart, onComplete;
};

}  // namespace engine
