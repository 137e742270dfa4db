/*
 * Draws temporary outlines for debugging. The shape functions reduce their input to a list of
 * points and end in DrawRoute, which checks the switch, creates a node with a line and schedules
 * its removal. CreatePoint stands apart: it ignores the switch, and its node stays until someone
 * destroys it.
 */
#include "frame/utilities/DrawingAids.h"

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "engine/render/Polyline.h"

namespace frame {

void DrawRoute(const Node& parent, std::span<const Vec2> points, Color color, float duration) {
    if (!ShowDrawingAids) return;
    std::vector<Vec2> world;
    // The line's node has no parent, so the points must be converted to world space first.
    for (const Vec2& point : points) world.push_back(parent.ToWorld(point));
    Node& node = Node::Create("DrawingAid");
    auto& line = node.Add<Polyline>();
    line.SetPoints(std::move(world));
    line.SetColor(color);
    line.SetSortingLayer("Overlay");
    DelayedCall(&node, duration, &Node::Destroy);
}

void DrawRect(const Node& parent, const Rect& rect, Color color, float duration) {
    const Vec2 topLeft(rect.min.x, rect.max.y), bottomRight(rect.max.x, rect.min.y);
    // The first corner is repeated at the end to close the outline.
    DrawRoute(parent, std::array{rect.min, topLeft, rect.max, bottomRight, rect.min}, color, duration);
}

void DrawRectangle(const Node& parent, Vec2 center, Vec2 size, Color color, float duration) {
    DrawRect(parent, Rect::Around(center, size), color, duration);
}

void DrawSquare(const Node& parent, Vec2 center, float size, Color color, float duration) {
    DrawRectangle(parent, center, Vec2(size), color, duration);
}

void DrawCustomRect(const Node& parent, const CustomRect& rect, Color color, float duration) {
    DrawRectangle(parent, rect.Position, rect.Size, color, duration);
}

void DrawGameObjectBoundarie(const Node& object, Color color, bool needDiagonal) {
    const Rect rect = object.LocalRect();
    // The object serves as its own parent here, since its local rectangle is in its own space.
    DrawRect(object, rect, color, 0);
    if (!needDiagonal) return;
    // One stroke covers both diagonals: bottom left to top right, along the top edge, then top
    // left to bottom right.
    DrawRoute(object, std::array{rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}, color,
              0);
}

Node& CreatePoint(Node& parent, Color color, float size, std::string name) {
    Node& point = Node::Create(std::move(name), &parent);
    // Set as a world position after parenting, so the point sits at the world's origin wherever
    // the parent is.
    point.SetPosition({});
    point.SetSize(Vec2(size));
    point.Add<Image>().SetColor(color);
    return point;
}

}  // namespace frame
