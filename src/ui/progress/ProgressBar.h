#pragma once

#include "ui/progress/ProgressFilledRounded.h"
#include "ui/progress/ProgressLabel.h"

namespace ui {

/// A rounded bar with a "from/to" label. Fields: `progressFilled`, `progressLabel`.
class ProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    /// With nothing to collect (`to` is 0) the bar is full.
    void SetProgress(int from, int to, bool smoothly = false, float time = 0.4f, float delay = 0,
                     Callback onComplete = {}, Callback onUpdate = {}, Ease easy = Ease::OutExpo);
    void Show(bool smoothly = true);
    void Hide(bool smoothly = true);
    void TryCancelScaleLtd() { _scaleLtd.Cancel(); }

private:
    Ref<ProgressFilledRounded> _progressFilled;
    Ref<ProgressLabel> _progressLabel;
    TweenSlot _scaleLtd;
};

}  // namespace ui
