/*
 * Works out where nodes go relative to rectangles, siblings and the pointer, mostly by reading a
 * node's world or parent-space pose and writing a new one. Nothing is kept between calls, and the
 * two placement functions return a position without moving the object.
 */
#include "frame/extensions/Transform.h"

#include "engine/controls/Input.h"

namespace frame {

Vec2 GetLocalPositionOutside(const Rect& bounds, const Node& object, Vec2 direction) {
    const Vec2 half = glm::abs(object.Size() * object.WorldScale() * object.LocalScale()) / 2.f;
    Vec2 position = object.Position();
    if (direction == Direction::Left) position.x = bounds.min.x - half.x;
    if (direction == Direction::Up) position.y = bounds.max.y + half.y;
    if (direction == Direction::Right) position.x = bounds.max.x + half.x;
    if (direction == Direction::Down) position.y = bounds.min.y - half.y;
    return object.ToParentSpace(position);
}

Vec2 GetLocalPositionOffBoundsByDirection(const Node& bounds, const Node& object, Vec2 direction) {
    return GetLocalPositionOutside(Rect::Around(bounds.Position(), bounds.Size() * bounds.WorldScale()), object,
                                   direction);
}

void SetPivotToGlobalPosition(Node& node, Vec2 world) {
    // The pivot is a fraction of the size, so a zero side would divide by zero below; such a node
    // stays untouched.
    if (node.Size().x == 0 || node.Size().y == 0) return;
    const Vec2 target(0, node.ToParentSpace(world).y);
    // With pivot 0.5, width 100 and local x 20, the new pivot x is 0.5 - 20 / 100 = 0.3.
    node.SetPivot(node.Pivot() + (target - node.LocalPosition()) / node.Size());
    node.SetLocalPosition(target);
}

void SetAsPenultimateSibling(Node& node) {
    node.SetAsLastSibling();
    node.SetSiblingIndex(node.SiblingIndex() - 1);
}

bool CheckMouseClickOnObject(const Node& node) {
    return Rect::Around(node.Position(), node.SizeDelta()).Contains(Input::Position());
}

Tween RotationLocalEulerAnglesZ(Node& node, float from, float to, float time) {
    return TweenValue(&node, from, to, time, &Node::SetRotation);
}

}  // namespace frame
