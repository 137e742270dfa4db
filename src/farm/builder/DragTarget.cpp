/*
 * Binds the preview image; showing and hiding scale the whole node.
 */
#include "farm/builder/DragTarget.h"

#include "engine/scene/Fields.h"

namespace farm {

REGISTER_COMPONENT(DragTarget);

void DragTarget::Describe(Fields& fields) {
    fields("preview", _preview);
}

}  // namespace farm
