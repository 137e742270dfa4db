#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "frame/Vocabulary.h"

namespace level {

/// One sector of the multiplier dial. Fields: `multiplierLabel`, `marker`.
class MultiplierSector final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();

    /// Lights the sector with one blink, and leaves it lit.
    void EnableMarker(Callback onComplete);
    void DisableMarker();
    void ScaleLabelUp(bool smoothly) { ScaleLabel(1.1f, smoothly); }
    void ScaleLabelDown(bool smoothly) { ScaleLabel(1, smoothly); }
    void Show(bool smoothly, float time, float delay, Callback onComplete = {});
    void Hide(bool smoothly, float time, float delay, Callback onComplete = {});

private:
    void ScaleLabel(float factor, bool smoothly);

    Ref<Node> _multiplierLabel;
    Ref<Graphic> _marker;
    TweenSlot _showLtd, _scaleLabelLtd, _alphaMarkerLtd;
    Vec2 _initScale{1, 1};
};

}  // namespace level
