/*
 * Reads the spot's settings; without a safe point, its own node serves as one.
 */
#include "farm/objects/InteractionPoint.h"

#include "engine/scene/Fields.h"

namespace farm {

REGISTER_COMPONENT(InteractionPoint);

void InteractionPoint::Describe(Fields& fields) {
    fields.Optional("safePoint", _safePoint);
    fields("needPlayAction", _needPlayAction);
}

}  // namespace farm
