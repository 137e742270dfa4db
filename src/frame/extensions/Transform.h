#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

// What the game adds to `Node`'s own setters and the engine's tweens.
namespace frame {

/// The sides that things slide in from.
struct Direction {
    static inline const Vec2 Left{-1, 0}, Up{0, 1}, Right{1, 0}, Down{0, -1};
};

/// Where, in its parent's space, `object` lies just outside a world rectangle on that side. For any direction but the
/// four sides, where it is.
Vec2 GetLocalPositionOutside(const Rect& bounds, const Node& object, Vec2 direction);
Vec2 GetLocalPositionOffBoundsByDirection(const Node& bounds, const Node& object, Vec2 direction);

/// Moves the pivot to the height of a world point and to the parent's x = 0, leaving the rectangle where it is.
void SetPivotToGlobalPosition(Node& node, Vec2 world);
void SetAsPenultimateSibling(Node& node);
/// Whether the pointer is within the node's size around its position, whatever its scale.
bool CheckMouseClickOnObject(const Node& node);
/// Tweens the world angle.
Tween RotationLocalEulerAnglesZ(Node& node, float from, float to, float time);

}  // namespace frame
