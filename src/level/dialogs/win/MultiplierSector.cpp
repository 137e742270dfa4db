/*
 * Animates a sector's label, marker and whole node, each through its own tween slot. Init must run
 * before the label is scaled, because it records the scale that the factors multiply.
 */
#include "level/dialogs/win/MultiplierSector.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Fields.h"

namespace level {

REGISTER_COMPONENT(MultiplierSector);

void MultiplierSector::Describe(Fields& fields) {
    fields("multiplierLabel", _multiplierLabel);
    fields("marker", _marker);
}

void MultiplierSector::Init() {
    _initScale = _multiplierLabel->LocalScale();
    DisableMarker();
}

void MultiplierSector::EnableMarker(Callback onComplete) {
    _marker->GetNode().SetActive(true);
    _marker->SetAlpha(1);
    _alphaMarkerLtd = TweenAlpha(*_marker, 0, 0.2f).PingPong(1).Then(onComplete);
}

void MultiplierSector::DisableMarker() {
    // A blink still running is stopped before the marker goes dark.
    _alphaMarkerLtd.Cancel();
    _marker->GetNode().SetActive(false);
}

void MultiplierSector::ScaleLabel(float factor, bool smoothly) {
    // The factor applies to the recorded scale, not the current one, so repeated calls do not add
    // up: a label recorded at 2 grows to 2.2 and returns to 2.
    _scaleLabelLtd.Play(TweenScale(*_multiplierLabel, _initScale * factor, 0.1f), smoothly);
}

void MultiplierSector::Show(bool smoothly, float time, float delay, Callback onComplete) {
    _showLtd.Play(TweenScale(GetNode(), 1, time).Delay(delay).Eased(Ease::OutBack).Then(onComplete), smoothly);
}

void MultiplierSector::Hide(bool smoothly, float time, float delay, Callback onComplete) {
    _showLtd.Play(TweenScale(GetNode(), 0, time).Delay(delay).Eased(Ease::InBack).Then(onComplete), smoothly);
}

}  // namespace level
