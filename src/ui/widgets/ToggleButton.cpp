/*
 * Runs a switch whose state drives two tweens, a knob sliding sideways and a background fading
 * between colour and grey. `Init` must come first: it measures the knob, sets the material and
 * binds the tap.
 */
#include "ui/widgets/ToggleButton.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "frame/GameResources.h"

namespace ui {

REGISTER_COMPONENT(ToggleButton);

void ToggleButton::Describe(Fields& fields) {
    DescribeButton(fields);
    fields("checkmark", _checkmark);
    fields("background", _background);
}

void ToggleButton::Init(bool enable) {
    _sizeCheckmark = _checkmark->SizeDelta();
    _background->SetMaterial(frame::GameResources::GetGrayscaleMaterial());
    Bind(*_button, {this, &ToggleButton::OnChangeEnable});
    SetEnable(enable);
}

void ToggleButton::SetEnable(bool value) {
    _enable = value;
    ChangeColor(value, false);
    MoveCheckmark(false);
}

void ToggleButton::OnChangeEnable() {
    _enable = !_enable;
    // The state is flipped before the listener runs, so `IsOn` already agrees with the value
    // passed.
    OnChange(_enable);
    ChangeColor(_enable, true);
    MoveCheckmark(true);
}

void ToggleButton::ChangeColor(bool enable, bool smoothly) {
    const std::shared_ptr<Material> material = _background->GetMaterial();
    if (!material) return;
    const auto setGrey = [material](float amount) { material->SetFloat("_EffectAmount", amount); };
    // Starting from the current amount lets a quick second tap turn back from wherever the fade
    // had got to.
    _colorLTD.Play(TweenValue(this, material->GetFloat("_EffectAmount"), enable ? 0 : 1, 0.1f, setGrey), smoothly);
}

void ToggleButton::MoveCheckmark(bool smoothly) {
    // The target depends on `_enable`, which must be set first: a knob 60 wide goes to 30 when on
    // and -30 when off.
    _moveLTD.Play(TweenMoveLocalX(*_checkmark, GetNeededXPositionForCheckmark(), 0.3f).Eased(Ease::OutExpo), smoothly);
}

}  // namespace ui
