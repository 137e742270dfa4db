#pragma once

#include "engine/physics/Collider.h"
#include "frame/Vocabulary.h"

namespace farm {

/// The node's rectangle keeps its own animals in; its colliders, tagged "Territory", keep the others out.
class Territory final : public Component {
public:
    void Describe(Fields& fields) override;
    void InitTerritoryRect();
    void SetEnablePolygonCollider(bool enable);

    /// In its parent's space.
    Rect TerritoryRect;

private:
    std::vector<Ref<PolygonCollider>> _polygonColliders;
};

}  // namespace farm
