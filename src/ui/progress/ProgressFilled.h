#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "frame/Vocabulary.h"

namespace ui {

/// A bar or ring drawn by an image's fill amount. Field: `fill`.
class ProgressFilled final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetProgress(float value, bool smoothly = false, float time = 0.4f, float delay = 0, Callback onComplete = {});
    void TryCancelChangeLtd(bool needComplete = false);
    bool UpdatedNow() const { return _changeLTD.IsRunning(); }

    /// The target of the last change, from 0 to 1.
    float CurrentValue = 0;

private:
    Ref<Image> _fiil;
    TweenSlot _changeLTD;
};

}  // namespace ui
