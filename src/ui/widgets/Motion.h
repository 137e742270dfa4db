#pragma once

#include <iterator>
#include <vector>

#include "engine/animation/Tween.h"
#include "frame/Vocabulary.h"

namespace ui {

/// The usual way for a widget to appear, overshooting a little, and to vanish.
Tween TweenPopIn(Node& node, Vec2 to = {1, 1});
Tween TweenPopOut(Node& node);

struct ScaleStep {
    Vec2 scale;
    float time;
    Ease ease = Ease::Linear;
};

/// Plays the steps one after another, each held in `slot`, which must be a member of `owner`.
void PlayScaleSteps(Object& owner, TweenSlot& slot, Node& node, std::vector<ScaleStep> steps, Callback onComplete = {});

/// Calls `start(item, delay, done)` for each item, with delays `step` apart. `onAll` runs when every `done` has been
/// called, or at once for an empty list.
template <class Items, class Start>
void Stagger(Items&& items, float delay, float step, Start start, const Callback& onAll = {}) {
    if (std::empty(items)) return onAll();
    const Callback done = Countdown(static_cast<int>(std::size(items)), onAll);
    int index = 0;
    for (auto&& item : items) start(item, delay + step * static_cast<float>(index++), done);
}

}  // namespace ui
