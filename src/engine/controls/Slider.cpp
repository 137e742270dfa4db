/*
 * Maps a horizontal position or a given number to a value within the range. `SetValue` is the
 * common path for presses, drags and code; it moves the anchors and reports changes.
 */
#include "engine/controls/Slider.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("min", _min);
    fields("max", _max);
    fields("value", _value);
    fields("wholeNumbers", _wholeNumbers);
    fields.Optional("fill", _fill);
    fields.Optional("handle", _handle);
}

void Slider::OnCreate() {
    // Corrects the described value and places fill and handle without notifying.
    SetValue(_value, false);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Rect rect = GetNode().LocalRect();
    SetValue(Lerp(_min, _max, InverseLerp(rect.min.x, rect.max.x, GetNode().ToLocal(event.position).x)));
}

void Slider::SetValue(float value, bool notify) {
    // Rounding precedes clamping, so a fractional bound can still result. `std::clamp` needs
    // ordered bounds, hence the raised maximum.
    value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, std::max(_min, _max));
    const float share = InverseLerp(_min, _max, value);
    if (_fill) _fill->SetAnchors({0, _fill->AnchorMin().y}, {share, _fill->AnchorMax().y});
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
    if (std::exchange(_value, value) != value && notify) OnValueChanged(value);
}

}  // namespace engine
