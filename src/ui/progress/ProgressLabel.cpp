/*
 * Counts a number up or down in a text. Both `SetProgress` forms build their tween in `CountTo`
 * and play it in the same slot, so a new count replaces a running one, whichever form began it.
 */
#include "ui/progress/ProgressLabel.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(ProgressLabel);

void ProgressLabel::Describe(Fields& fields) {
    fields("label", _label);
}

void ProgressLabel::SetProgress(int progress, bool smoothly, float time, float delay, std::string prefix,
                                Callback onComplete, Callback onUpdate, Ease easy) {
    const Tween count = CountTo(progress, time, std::move(prefix), "", onUpdate);
    _changeLtd.Play(count.Delay(delay).Eased(easy).Then(onComplete), smoothly);
}

void ProgressLabel::SetProgress(int from, int to, bool smoothly, float time, float delay, Callback onComplete,
                                Callback onUpdate, Ease easy) {
    // Capping `from` makes 5 of 3 read "3/3".
    const Tween count = CountTo(std::min(from, to), time, "", "/" + std::to_string(to), smoothly ? onUpdate : nullptr);
    _changeLtd.Play(count.Delay(delay).Eased(easy).Then(onComplete), smoothly);
}

Tween ProgressLabel::CountTo(int value, float time, std::string prefix, std::string suffix, Callback onUpdate) {
    // In doubles, because a float cannot hold a large purse to the coin.
    const double from = std::exchange(_currentValue, value);
    // The tween runs over a share from 0 to 1 and the number is worked out from it: from 100 to
    // 200, a share of 0.25 shows 125. Fractions are cut off, so only whole numbers appear.
    return TweenValue(this, 0.f, 1.f, time, [=, this](float t) {
        _label->SetText(prefix + std::to_string(static_cast<long long>(from + (value - from) * t)) + suffix);
        onUpdate();
    });
}

}  // namespace ui
