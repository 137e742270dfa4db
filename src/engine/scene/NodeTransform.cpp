/*
 * Works out where a node is and how large. The position is held twice, from the parent's pivot and
 * from the anchors, and each setter derives the other through AnchorPoint. Sizes pass down the
 * tree at once through RefreshRect, while the world matrix is computed when asked for and kept
 * until InvalidateWorld.
 */
#include "engine/scene/Node.h"

namespace engine {

namespace {

/// Under a mirror, angles run the other way.
float Handedness(const Node* node) {
    return node && node->World().Determinant() < 0 ? -1 : 1;
}

}  // namespace

void Node::SetPosition(Vec2 world) {
    SetLocalPosition(ToParentSpace(world));
}

void Node::SetLocalPosition(Vec2 position) {
    _localPosition = position;
    _anchoredPosition = position - AnchorPoint();
    InvalidateWorld();
}

void Node::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    _localPosition = position + AnchorPoint();
    InvalidateWorld();
}

Vec2 Node::ToParentSpace(Vec2 world) const {
    return _parent ? _parent->ToLocal(world) : world;
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) == scale) return;
    InvalidateWorld();
    if (_parent) _parent->NotifyChildrenChanged();
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetLocalRotation(float degrees) {
    _rotation = NormalizeDegrees(degrees);
    InvalidateWorld();
}

float Node::Rotation() const {
    // A mirrored parent turns the sum into a difference: under one at 0, a local 30 reads as 330,
    // and SetRotation(330) stores 30 again.
    return _parent ? NormalizeDegrees(_parent->Rotation() + _rotation * Handedness(_parent)) : _rotation;
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(_parent ? (degrees - _parent->Rotation()) * Handedness(_parent) : degrees);
}

void Node::SetLocalRotationY(float degrees) {
    _rotationY = NormalizeDegrees(degrees);
    InvalidateWorld();
}

const Affine& Node::World() const {
    if (_worldValid) return _world;
    Affine local{{_scale.x, 0}, {0, _scale.y}, _localPosition};
    if (_rotation != 0) {
        const Vec2 right = Rotate({1, 0}, _rotation);
        local.x = right * _scale.x;
        local.y = Vec2(-right.y, right.x) * _scale.y;
    }
    if (_rotationY != 0) {
        // Only the horizontal parts are narrowed: 180 gives -1, and 90 nearly 0.
        const float width = std::cos(glm::radians(_rotationY));
        local.x.x *= width;
        local.y.x *= width;
    }
    _world = _parent ? _parent->World() * local : local;
    // The call above has made the ancestors valid too, and InvalidateWorld counts on that when it
    // stops at an invalid node.
    _worldValid = true;
    return _world;
}

void Node::InvalidateWorld() {
    // Nothing below an invalid node is valid.
    if (!std::exchange(_worldValid, false)) return;
    for (Node* child : _children) child->InvalidateWorld();
}

void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(_sizeDelta, delta) != delta) RefreshRect();
}

void Node::SetPivot(Vec2 pivot) {
    // The size stays, but the places of the children are measured from this pivot, so the refresh
    // is forced.
    if (std::exchange(_pivot, pivot) != pivot) RefreshRect(true);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    RefreshRect();
}

bool Node::Contains(Vec2 world) const {
    return !World().IsDegenerate() && LocalRect().Contains(ToLocal(world));
}

Vec2 Node::AnchorPoint() const {
    // With a parent 200 wide, its pivot at 0.5 and both anchors at 1, this is (1 - 0.5) * 200 =
    // 100 to the right of the parent's pivot.
    return _parent ? (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot) * _parent->_size : Vec2();
}

void Node::RefreshRect(bool pivotMoved) {
    // The place depends on the size and pivot of the parent, so it is renewed even when the node's
    // own size turns out unchanged.
    SetAnchoredPosition(_anchoredPosition);
    const Vec2 size = _sizeDelta + (_parent ? _parent->_size * (_anchorMax - _anchorMin) : Vec2());
    if (std::exchange(_size, size) == size && !pivotMoved) return;
    // The children are laid out before the hooks below, so that OnRectChanged finds them in their
    // new places.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshRect();
    for (size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_created && !_components[i]->_dying) _components[i]->OnRectChanged();
    }
    if (_parent) _parent->NotifyChildrenChanged();
}

}  // namespace engine
