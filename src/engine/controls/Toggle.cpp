/*
 * Keeps the state and its mark in step through `SetOn`, which notifies only when the state
 * changes.
 */
#include "engine/controls/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("on", _on);
    fields.Optional("mark", _mark);
}

void Toggle::OnCreate() {
    // Shows or hides the mark to match the described state, without notifying.
    SetOn(_on, false);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!_on);
}

void Toggle::SetOn(bool on, bool notify) {
    if (_mark) _mark->SetActive(on);
    if (std::exchange(_on, on) != on && notify) OnValueChanged(on);
}

}  // namespace engine
