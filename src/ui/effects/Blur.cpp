/*
 * Shows a still picture over the node: the camera renders once, the picture goes into the raw
 * image, and the canvas group's alpha fades it in or out. Both directions go through Switch, where
 * a delayed call precedes the fade, so a newer call replaces one still waiting.
 */
#include "ui/effects/Blur.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(Blur);

void Blur::Describe(Fields& fields) {
    fields("camera", _camera);
    fields("texture", _texture);
    fields("canvasGroup", _canvasGroup);
}

void Blur::Init() {
    _camera->SetBlurEnabled(false);
    DisableBlur(false, 0, 0);
}

void Blur::EnableBlur(bool smoothly, float time, float delay, Callback onComplete) {
    Switch(true, smoothly, time, delay, onComplete);
}

void Blur::DisableBlur(bool smoothly, float time, float delay, Callback onComplete) {
    Switch(false, smoothly, time, delay, onComplete);
}

void Blur::Switch(bool on, bool smoothly, float time, float delay, const Callback& onComplete) {
    _alphaLtd.Cancel();
    _delayLtd = DelayedCall(this, delay, [=, this] {
        if (on) {
            _texture->SetTexture(RenderBlurTexture());
            _texture->SetNativeSize();
        }
        _alphaLtd.Play(TweenAlpha(*_canvasGroup, on ? 1 : 0, time).Then(onComplete), smoothly);
    });
}

std::shared_ptr<Snapshot> Blur::RenderBlurTexture() {
    const Vec2 size = glm::trunc(GetNode().Size());
    // The orthographic size is half the height: a node 1080 high gives 540.
    _camera->SetOrthographicSize(size.y / 2);
    // The blur is on for this one render only.
    _camera->SetBlurEnabled(true);
    std::shared_ptr<Snapshot> picture = _camera->Render(size);
    _camera->SetBlurEnabled(false);
    return picture;
}

}  // namespace ui
