/*
 * Fades an arrow in and out and turns it from its own position towards a world point.
 */
#include "farm/builder/DirectionArrow.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Sorting.h"

namespace farm {

REGISTER_COMPONENT(DirectionArrow);

float AngleFromDown(Vec2 direction) {
    // Down (0, -1) gives 0, right (1, 0) gives 90 and up gives 180. A zero vector has no direction
    // and counts as down.
    return direction == Vec2() ? 0 : glm::degrees(std::atan2(direction.x, -direction.y));
}

void DirectionArrow::Describe(Fields& fields) {
    fields("animator", _animator);
    fields("canvasGroup", _canvasGroup);
}

void DirectionArrow::UpdateRotation(Vec2 to) {
    GetNode().SetLocalRotation(AngleFromDown(to - GetNode().Position()));
}

}  // namespace farm
