#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

namespace ui {

/// A number that counts to its new value, starting from the previous call's target. Field: `label`.
class ProgressLabel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the prefix and the number.
    void SetProgress(int progress, bool smoothly = false, float time = 0.4f, float delay = 0, std::string prefix = {},
                     Callback onComplete = {}, Callback onUpdate = {}, Ease easy = Ease::OutExpo);
    /// Shows "from/to", never more than `to`. `onUpdate` runs only when smooth.
    void SetProgress(int from, int to, bool smoothly = false, float time = 0.4f, float delay = 0,
                     Callback onComplete = {}, Callback onUpdate = {}, Ease easy = Ease::OutExpo);
    void TryCancelChangeLtd() { _changeLtd.Cancel(); }

private:
    Tween CountTo(int value, float time, std::string prefix, std::string suffix, Callback onUpdate);

    Ref<Text> _label;
    int _currentValue = 0;
    TweenSlot _changeLtd;
};

}  // namespace ui
