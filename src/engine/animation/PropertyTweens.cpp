/*
 * Builds tweens for the placement and look of nodes and their components. The public functions
 * pick a setter and an end value or points, and shared helpers wrap them in a function of progress
 * for detail::StartTween. Where a start value is needed, that function reads it on its first call
 * and keeps it. Paths need none, as they follow points sampled when the tween is made.
 */
#include "engine/animation/Tween.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

Node& NodeOf(Node& node) {
    return node;
}

Node& NodeOf(Component& component) {
    return component.GetNode();
}

/// Moves a property from wherever it stands when the delay ends.
template <class Target, class Get, class Set, class T>
Tween TweenProperty(Target& target, Get get, Set set, T to, float time) {
    auto apply = [&target, get, set, to, from = std::optional<T>()](float t) mutable {
        // Read once, so that each pass of a loop starts from the same value.
        if (!from) from = std::invoke(get, target);
        std::invoke(set, target, t == 1 ? to : Lerp(*from, to, t));
    };
    // The tween belongs to the node even when the target is a component, so CancelTweens finds it
    // by the node and not by the component.
    return detail::StartTween(&NodeOf(target), time, {&target, apply});
}

// `get` returns the whole vector and `axis` picks from it, 0 for x and 1 for y, so it must name
// the axis that `set` writes.
Tween TweenAxis(Node& node, Vec2 (Node::*get)() const, int axis, void (Node::*set)(float), float to, float time) {
    return TweenProperty(
        node, [get, axis](const Node& target) { return (target.*get)()[axis]; }, set, to, time);
}

/// A chain of Bezier segments, measured so that it can be walked at an even pace.
class Path {
public:
    explicit Path(std::span<const Vec2> controls) {
        constexpr int Samples = 24;
        // Segments share no points in the input: eight points make two segments, and fewer than
        // four left at the end are ignored.
        for (; controls.size() >= 4; controls = controls.subspan(4)) {
            for (int i = 0; i <= Samples; ++i) {
                const float t = static_cast<float>(i) / Samples, u = 1 - t;
                const Vec2 point =
                    u * u * (u * controls[0] + 3 * t * controls[1]) + t * t * (3 * u * controls[2] + t * controls[3]);
                // The length walked up to this point. It is worked out before the point is stored,
                // while `_points.back()` is still the one before.
                _distances.push_back(_points.empty() ? 0 : _distances.back() + glm::distance(_points.back(), point));
                _points.push_back(point);
            }
        }
    }

    bool IsEmpty() const { return _points.empty(); }

    // Needs a path that is not empty. Finds the stretch that holds the wanted distance: with
    // distances 0, 4 and 10, a `t` of 0.7 asks for 7, which lies halfway between the second and
    // third points.
    Vec2 At(float t) const {
        if (t >= 1) return _points.back();
        const float distance = t * _distances.back();
        // The search leaves out the first and last entries, so `next` runs from 1 to the last
        // index and `next - 1` exists.
        const auto next = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance) - _distances.begin();
        return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
    }

private:
    std::vector<Vec2> _points;
    std::vector<float> _distances;
};

// The points are sampled here, so the span need not outlive the call. With fewer than four the
// node stays put, but the tween still runs and completes.
Tween TweenAlong(Node& node, void (Node::*set)(Vec2), std::span<const Vec2> points, float time) {
    return detail::StartTween(&node, time, {&node, [&node, set, path = Path(points)](float t) {
                                                if (!path.IsEmpty()) (node.*set)(path.At(t));
                                            }});
}

/// `turn` gives the angle to turn by, from the angle at the start.
template <class Turn>
Tween TweenAngle(Node& node, Turn turn, float time) {
    return detail::StartTween(&node, time, {&node, [&node, turn, from = std::optional<float>()](float t) mutable {
                                                if (!from) from = node.LocalRotation();
                                                node.SetLocalRotation(*from + turn(*from) * t);
                                            }});
}

}  // namespace

Tween TweenMove(Node& node, Vec2 world, float time) {
    return TweenProperty(node, &Node::Position, &Node::SetPosition, world, time);
}

Tween TweenMoveX(Node& node, float worldX, float time) {
    return TweenAxis(node, &Node::Position, 0, &Node::SetGlobalPositionX, worldX, time);
}

Tween TweenMoveY(Node& node, float worldY, float time) {
    return TweenAxis(node, &Node::Position, 1, &Node::SetGlobalPositionY, worldY, time);
}

Tween TweenMoveLocal(Node& node, Vec2 to, float time) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, time);
}

Tween TweenMoveLocalX(Node& node, float to, float time) {
    return TweenAxis(node, &Node::LocalPosition, 0, &Node::SetLocalPositionX, to, time);
}

Tween TweenMoveLocalY(Node& node, float to, float time) {
    return TweenAxis(node, &Node::LocalPosition, 1, &Node::SetLocalPositionY, to, time);
}

Tween TweenAnchored(Node& node, Vec2 to, float time) {
    return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, time);
}

Tween TweenAnchoredX(Node& node, float to, float time) {
    return TweenAxis(node, &Node::AnchoredPosition, 0, &Node::SetAnchoredPositionX, to, time);
}

Tween TweenAnchoredY(Node& node, float to, float time) {
    return TweenAxis(node, &Node::AnchoredPosition, 1, &Node::SetAnchoredPositionY, to, time);
}

Tween TweenPath(Node& node, std::span<const Vec2> worldPoints, float time) {
    return TweenAlong(node, &Node::SetPosition, worldPoints, time);
}

Tween TweenPathLocal(Node& node, std::span<const Vec2> points, float time) {
    return TweenAlong(node, &Node::SetLocalPosition, points, time);
}

Tween TweenScale(Node& node, Vec2 to, float time) {
    // The cast picks the overload that takes a Vec2, which template deduction cannot do by itself.
    return TweenProperty(node, &Node::LocalScale, static_cast<void (Node::*)(Vec2)>(&Node::SetLocalScale), to, time);
}

Tween TweenScale(Node& node, float to, float time) {
    return TweenScale(node, Vec2(to, to), time);
}

Tween TweenScaleX(Node& node, float to, float time) {
    return TweenAxis(node, &Node::LocalScale, 0, &Node::SetLocalScaleX, to, time);
}

Tween TweenScaleY(Node& node, float to, float time) {
    return TweenAxis(node, &Node::LocalScale, 1, &Node::SetLocalScaleY, to, time);
}

Tween TweenRotation(Node& node, float degrees, float time) {
    // The 180 added before normalizing and taken off after it centres the turn on zero: from 350
    // to 10, -160 becomes 200 and the turn is 20, not -340.
    return TweenAngle(
        node, [degrees](float from) { return NormalizeDegrees(degrees - from + 180) - 180; }, time);
}

Tween TweenRotateBy(Node& node, float degrees, float time) {
    return TweenAngle(
        node, [degrees](float) { return degrees; }, time);
}

Tween TweenSizeDelta(Node& node, Vec2 to, float time) {
    return TweenProperty(node, &Node::SizeDelta, &Node::SetSizeDelta, to, time);
}

Tween TweenSizeX(Node& node, float to, float time) {
    return TweenAxis(node, &Node::SizeDelta, 0, &Node::SetSizeX, to, time);
}

Tween TweenSizeY(Node& node, float to, float time) {
    return TweenAxis(node, &Node::SizeDelta, 1, &Node::SetSizeY, to, time);
}

Tween TweenAlpha(CanvasGroup& group, float to, float time) {
    // Clamped before the tween is made: from 0 towards 1.5, a linear one would be past 1 after two
    // thirds of its time.
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, Clamp01(to), time);
}

Tween TweenAlpha(Graphic& graphic, float to, float time) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, Clamp01(to), time);
}

Tween TweenColor(Graphic& graphic, Color to, float time) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, time);
}

}  // namespace engine
