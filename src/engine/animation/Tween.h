#pragma once

#include <span>

#include "engine/animation/Ease.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Node;
struct TweenState;

/// A handle to a change over time. Dropping the handle lets the tween run on; it ends early only with its owner.
/// Nothing fires inside the call that makes it, and start values are read when the delay ends.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    Tween Delay(float seconds) const;
    Tween Eased(Ease ease) const;
    /// Runs after the end value is set, when the handle already counts as finished.
    Tween Then(Callback onComplete) const;
    template <class Owner, class F>
    Tween Then(Owner* owner, F function) const {
        return Then(Callback(owner, std::move(function)));
    }
    /// Runs when the delay ends.
    Tween OnStart(Callback onStart) const;
    /// Runs after each change with the eased progress.
    Tween OnUpdate(Action<float> onUpdate) const;
    /// Plays `count` times in all, or for ever when negative.
    Tween Loop(int count = -1) const;
    /// Goes there and back `count` times, or for ever when negative.
    Tween PingPong(int count = -1) const;
    /// Ignores the time scale.
    Tween Unscaled() const;

    /// Stops where it is. Harmless on a finished or empty handle.
    void Cancel(bool runCompletion = false) const;
    /// Jumps to the end value and completes now, skipping any delay.
    void Complete() const;
    /// True from creation, through the delay, until it completes or is cancelled.
    bool IsRunning() const;
    /// Delay plus time; 0 once finished.
    float Duration() const;

private:
    Ref<TweenState> _state;
};

/// Holds the one running tween of its kind: assigning a new one cancels the one before.
class TweenSlot : public Tween {
public:
    TweenSlot& operator=(const Tween& tween) {
        Cancel();
        Tween::operator=(tween);
        return *this;
    }
    /// Smooth or at once: when not `smoothly`, the end value is set and the completion runs inside this call.
    void Play(const Tween& tween, bool smoothly) {
        *this = tween;
        if (!smoothly) tween.Complete();
    }
};

// Tweens of a node are owned by it and run while it is inactive too.
Tween TweenMove(Node& node, Vec2 world, float time);
Tween TweenMoveX(Node& node, float worldX, float time);
Tween TweenMoveY(Node& node, float worldY, float time);
Tween TweenMoveLocal(Node& node, Vec2 to, float time);
Tween TweenMoveLocalX(Node& node, float to, float time);
Tween TweenMoveLocalY(Node& node, float to, float time);
Tween TweenAnchored(Node& node, Vec2 to, float time);
Tween TweenAnchoredX(Node& node, float to, float time);
Tween TweenAnchoredY(Node& node, float to, float time);
/// Along a chain of cubic Bezier segments, four points each, at an even pace.
Tween TweenPath(Node& node, std::span<const Vec2> worldPoints, float time);
Tween TweenPathLocal(Node& node, std::span<const Vec2> points, float time);
Tween TweenScale(Node& node, Vec2 to, float time);
Tween TweenScale(Node& node, float to, float time);
Tween TweenScaleX(Node& node, float to, float time);
Tween TweenScaleY(Node& node, float to, float time);
/// To a local angle, the shorter way round.
Tween TweenRotation(Node& node, float degrees, float time);
/// By any angle, whole turns included.
Tween TweenRotateBy(Node& node, float degrees, float time);
Tween TweenSizeDelta(Node& node, Vec2 to, float time);
Tween TweenSizeX(Node& node, float to, float time);
Tween TweenSizeY(Node& node, float to, float time);
Tween TweenAlpha(CanvasGroup& group, float to, float time);
Tween TweenAlpha(Graphic& graphic, float to, float time);
Tween TweenColor(Graphic& graphic, Color to, float time);

namespace detail {
Tween StartTween(const Object* owner, float time, Action<float> apply);
}  // namespace detail

/// Hands `apply` each value from `from` to `to`: a float, a `Vec2` or a `Color`.
template <class Owner, class T, class F>
Tween TweenValue(Owner* owner, T from, std::type_identity_t<T> to, float time, F apply) {
    static_assert(!std::is_integral_v<T>, "write the start value as a float");
    return detail::StartTween(owner, time, {owner, [from, to, set = Action<T>(owner, std::move(apply))](float t) {
                                                set(t == 1 ? to : Lerp(from, to, t));
                                            }});
}

/// `function` is a lambda, a member function of the owner or a `Callback`.
template <class Owner, class F>
Tween DelayedCall(Owner* owner, float seconds, F function) {
    return detail::StartTween(owner, seconds, {}).Then(owner, std::move(function));
}

/// Cancels every tween and delayed call of an owner.
void CancelTweens(const Object& owner);
int CountTweens();

}  // namespace engine
