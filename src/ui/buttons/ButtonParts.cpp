/*
 * Declares the two button fields for the widgets that inherit them.
 */
#include "ui/buttons/ButtonParts.h"

#include "engine/scene/Fields.h"

namespace ui {

void ButtonParts::DescribeButton(Fields& fields) {
    fields("button", _button);
    fields("animatedButton", _animatedButton);
}

}  // namespace ui
