#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace ui {

/// A bar whose filling slides into a masked track, and so keeps its round end. Fields: `area`, `filling`,
/// `playVibration`.
class ProgressFilledRounded final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { SetProgress(0); }

    void SetProgress(float value, bool smoothly = false, float time = 0.4f, float delay = 0, Callback onComplete = {},
                     Ease easy = Ease::OutExpo);
    void TryCancelChangeLtd(bool needComplete = false);
    bool UpdatedNow() const { return _changeLtd.IsRunning(); }

private:
    Ref<Node> _area, _filling;
    bool _playVibration = true;
    TweenSlot _changeLtd;
};

}  // namespace ui
