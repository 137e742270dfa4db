#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Sorting.h"
#include "frame/Vocabulary.h"

namespace ui {

/// A darkening layer, switched off while it is out. A time of 0 acts at once, whatever the delay.
class Fade final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init() { DisableFade(0, 0); }
    void EnableFade(float intensity, float time, float delay, Callback onCompleted = {});
    void DisableFade(float time, float delay, Callback onCompleted = {});
    bool IsEnable() const { return _isEnable; }

private:
    void FadeTo(float alpha, float time, float delay, const Callback& onCompleted);

    Ref<CanvasGroup> _canvasGroup;
    TweenSlot _fadeLTD;
    bool _isEnable = false;
};

}  // namespace ui
