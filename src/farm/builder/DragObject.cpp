/*
 * Moves an offer's icon: it follows world points directly, or glides to a local position when it
 * returns or snaps to a target. Init must come first, since it stores the position to return to.
 */
#include "farm/builder/DragObject.h"

#include "engine/scene/Fields.h"
#include "farm/builder/DirectionArrow.h"

namespace farm {

REGISTER_COMPONENT(DragObject);

void DragObject::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields("root", _root);
    fields("animator", _animator);
}

Node* DragObject::Init(const Prefab& picture) {
    _initPosition = GetNode().LocalPosition();
    _dragItem = picture.Instantiate(*_root);
    return _dragItem.Get();
}

void DragObject::SetPosition(Vec2 world) {
    // A glide still running would pull the icon away from this point.
    _moveLtd.Cancel();
    GetNode().SetPosition(world);
}

void DragObject::SnapTo(Node& target) {
    // Under the new parent, local zero is the target's own origin.
    GetNode().SetParent(target);
    MoveToPosition({});
}

void DragObject::MoveToPosition(Vec2 local) {
    _moveLtd = TweenMoveLocal(GetNode(), local, 0.2f).Eased(Ease::OutExpo);
}

void DragObject::UpdateRotation(Vec2 to) {
    const float angle = AngleFromDown(to - GetNode().Position());
    GetNode().SetLocalRotation(angle);
    // The opposite angle cancels the turn inherited from this node.
    if (_dragItem) _dragItem->SetLocalRotation(-angle);
}

}  // namespace farm
