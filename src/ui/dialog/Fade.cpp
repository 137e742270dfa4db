/*
 * Fades a canvas group to a given alpha and keeps its node active only while it is needed.
 * EnableFade switches the node on before the tween, DisableFade switches it off after it.
 */
#include "ui/dialog/Fade.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(Fade);

void Fade::Describe(Fields& fields) {
    fields("canvasGroup", _canvasGroup);
}

void Fade::EnableFade(float intensity, float time, float delay, Callback onCompleted) {
    _isEnable = true;
    GetNode().SetActive(true);
    FadeTo(intensity, time, delay, onCompleted);
}

void Fade::DisableFade(float time, float delay, Callback onCompleted) {
    _isEnable = false;
    FadeTo(0, time, delay, {this, [this, onCompleted] {
                                GetNode().SetActive(false);
                                onCompleted();
                            }});
}

void Fade::FadeTo(float alpha, float time, float delay, const Callback& onCompleted) {
    if (time > 0) {
        _fadeLTD = TweenAlpha(*_canvasGroup, alpha, time).Delay(delay).Then(onCompleted);
        return;
    }
    // A tween still running would overwrite the alpha set next.
    _fadeLTD.Cancel();
    _canvasGroup->SetAlpha(alpha);
    onCompleted();
}

}  // namespace ui
