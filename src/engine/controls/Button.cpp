/*
 * Describes the fields that selectable controls share and registers the button, whose clicks reach
 * `OnClick` only while it is interactable.
 */
#include "engine/controls/Button.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Selectable::Describe(Fields& fields) {
    HitArea::Describe(fields);
    fields("interactable", _interactable);
    _target = GetNode().GetInChildren<Graphic>(true);
    fields.Optional("target", _target);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) OnClick();
}

}  // namespace engine
