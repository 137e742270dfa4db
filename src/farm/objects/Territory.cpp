/*
 * Keeps a rectangle copied from the node's local position and size, which does not follow later
 * moves until InitTerritoryRect runs again, and switches a list of colliders together.
 */
#include "farm/objects/Territory.h"

#include "engine/scene/Fields.h"

namespace farm {

REGISTER_COMPONENT(Territory);

void Territory::Describe(Fields& fields) {
    fields("polygonColliders", _polygonColliders);
}

void Territory::InitTerritoryRect() {
    TerritoryRect = Rect::Around(GetNode().LocalPosition(), GetNode().Size());
}

void Territory::SetEnablePolygonCollider(bool enable) {
    for (const auto& collider : _polygonColliders) collider->SetEnabled(enable);
}

}  // namespace farm
