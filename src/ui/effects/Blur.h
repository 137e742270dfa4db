#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "frame/Vocabulary.h"

namespace ui {

/// A blurred still of what its camera sees, as large as its node. Callbacks never run inside the call.
/// Fields: `camera`, `texture`, `canvasGroup`.
class Blur final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Takes a new picture after the delay.
    void EnableBlur(bool smoothly, float time, float delay, Callback onComplete = {});
    void DisableBlur(bool smoothly, float time, float delay, Callback onComplete = {});
    std::shared_ptr<Snapshot> RenderBlurTexture();

    void TryCancelAlphaLtd() { _alphaLtd.Cancel(); }
    void TryCancelDelayLtd() { _delayLtd.Cancel(); }

private:
    void Switch(bool on, bool smoothly, float time, float delay, const Callback& onComplete);

    Ref<Camera> _camera;
    Ref<RawImage> _texture;
    Ref<CanvasGroup> _canvasGroup;
    TweenSlot _delayLtd, _alphaLtd;
};

}  // namespace ui
