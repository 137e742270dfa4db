/*
 * Binds a button and its optional image and text from the template fields.
 */
#include "ui/buttons/CustomButton.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(CustomButton);

void CustomButton::Describe(Fields& fields) {
    fields("button", _button);
    fields.Optional("image", _image);
    fields.Optional("text", _text);
}

}  // namespace ui
