#pragma once

#include <span>
#include <string>

#include "engine/scene/Node.h"
#include "frame/utilities/CustomRect.h"

// Lines over everything, for a developer to call while hunting a fault. Points are in the space of `parent`; the lines
// stay for `duration` seconds.
namespace frame {

/// Off in the game as it is played, where the functions below draw nothing.
inline bool ShowDrawingAids = false;

void DrawRoute(const Node& parent, std::span<const Vec2> points, Color color, float duration);
void DrawRect(const Node& parent, const Rect& rect, Color color, float duration);
void DrawRectangle(const Node& parent, Vec2 center, Vec2 size, Color color, float duration);
void DrawSquare(const Node& parent, Vec2 center, float size, Color color, float duration);
void DrawCustomRect(const Node& parent, const CustomRect& rect, Color color, float duration);
/// For one frame.
void DrawGameObjectBoundarie(const Node& object, Color color, bool needDiagonal);

/// A square of colour at the world's origin.
Node& CreatePoint(Node& parent, Color color, float size, std::string name);

}  // namespace frame
