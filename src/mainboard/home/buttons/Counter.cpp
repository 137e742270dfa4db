/*
 * Writes a count into the label and scales the badge's node up or down by whether it is positive,
 * with both tweens played through one slot.
 */
#include "mainboard/home/buttons/Counter.h"

#include "engine/scene/Fields.h"

namespace mainboard {

REGISTER_COMPONENT(Counter);

void Counter::Describe(Fields& fields) {
    fields("countLabel", _countLabel);
}

void Counter::SetCount(int count, bool smoothly) {
    _countLabel->SetText(std::to_string(count));
    if (count > 0) {
        Show(smoothly, 0.3f, 0);
    } else {
        // Zero and below end here. The duration is 0, so even a smooth call has no drawn-out
        // shrinking.
        Hide(smoothly, 0, 0);
    }
}

void Counter::Show(bool smoothly, float time, float delay, Callback onComplete) {
    _scaleLtd.Play(TweenScale(GetNode(), 1.f, time).Delay(delay).Eased(Ease::OutBack).Then(onComplete), smoothly);
}

void Counter::Hide(bool smoothly, float time, float delay, Callback onComplete) {
    _scaleLtd.Play(TweenScale(GetNode(), 0.f, time).Delay(delay).Eased(Ease::InBack).Then(onComplete), smoothly);
}

}  // namespace mainboard
