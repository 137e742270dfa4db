/*
 * Binds the flash's animator, and a canvas for its sorting.
 */
#include "ui/widgets/Blink.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(Blink);

void Blink::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields("animator", _animator);
}

}  // namespace ui
