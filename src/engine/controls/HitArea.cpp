/*
 * Tests a world point in the node's own space, so `reach` is measured in local units.
 */
#include "engine/controls/HitArea.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(HitArea);

void HitArea::Describe(Fields& fields) {
    Placed::Describe(fields);
    fields("reach", _reach);
}

bool HitArea::Covers(Vec2 point) const {
    const Node& node = GetNode();
    const Rect rect = node.LocalRect();
    // A degenerate transform is turned down before the point is mapped.
    return !node.World().IsDegenerate() && Rect{rect.min - _reach, rect.max + _reach}.Contains(node.ToLocal(point));
}

}  // namespace engine
