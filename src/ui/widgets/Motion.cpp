/*
 * Builds scale tweens for widgets: two ready-made ones that share a duration, and a chain that
 * plays a list of steps by calling itself as each tween completes.
 */
#include "ui/widgets/Motion.h"

#include "engine/scene/Node.h"

namespace ui {

namespace {

constexpr float PopTime = 0.3f;

}  // namespace

Tween TweenPopIn(Node& node, Vec2 to) {
    return TweenScale(node, to, PopTime).Eased(Ease::OutBack);
}

Tween TweenPopOut(Node& node) {
    return TweenScale(node, 0.f, PopTime).Eased(Ease::InBack);
}

void PlayScaleSteps(Object& owner, TweenSlot& slot, Node& node, std::vector<ScaleStep> steps, Callback onComplete) {
    if (steps.empty()) return onComplete();
    const ScaleStep step = steps.front();
    steps.erase(steps.begin());
    // The closure owns copies of the remaining steps and the callback but only references to the
    // rest, so `slot` and `node` must outlive the chain.
    const auto goOn = [&owner, &slot, &node, steps, onComplete] {
        PlayScaleSteps(owner, slot, node, steps, onComplete);
    };
    slot = TweenScale(node, step.scale, step.time).Eased(step.ease).Then(&owner, goOn);
}

}  // namespace ui
