#pragma once

#include "engine/animation/Tween.h"
#include "ui/effects/RecordedLooks.h"

namespace ui {

/// Darkens a tree's images and texts towards black.
class FadingObject final : public Component {
public:
    void InitComponents();
    /// 0 shows the recorded colours and 1 is black. A smooth fade starts from the previous target, at first from black.
    void Fade(float value, bool smoothly, float time = 0, float delay = 0);
    void SetFade(float brightness);
    static float ConvertValue(float value) { return 1 - value; }
    void TryCancelFadeLTD() { _fadeLTD.Cancel(); }

private:
    RecordedLooks _looks;
    TweenSlot _fadeLTD;
    float _currentFade = 0;
};

}  // namespace ui
