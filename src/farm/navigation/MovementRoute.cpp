/*
 * Keeps an animal's path with an index of the step it is on, and derives headings from pairs of
 * points. SetPath replaces the whole route and starts again at its first point, but leaves the
 * heading alone.
 */
#include "farm/navigation/MovementRoute.h"

namespace farm {

namespace {

bool IsDiagonal(Vec2 direction) {
    return direction.x != 0 && direction.y != 0;
}

}  // namespace

void MovementRoute::SetPath(farm::Path path, Callback movementCompleted, bool isRun, float speedAnimation,
                            Errand whereMove) {
    Path = std::move(path);
    CurrentPoint = Path.front();
    MovementCompleted = std::move(movementCompleted);
    IsRun = isRun;
    SpeedAnimation = speedAnimation;
    WhereMove = whereMove;
    _currentPathStep = 0;
}

void MovementRoute::MoveToNextPathStepComplete() {
    // The index stops at the last point, so further calls change nothing.
    if (!CheckPathComplete()) ++_currentPathStep;
}

void MovementRoute::UpdateDirection(Vec2 from, Vec2 to) {
    if (from == to) return;
    const Vec2 signs = glm::sign(to - from);
    // From (0, 0) to (30, -20) the signs are (1, -1) and the heading is (0.5, -0.5).
    Direction = IsDiagonal(signs) ? signs / 2.f : signs;
}

Vec2 MovementRoute::GetReflectedDirection() const {
    return IsDiagonal(Direction) ? Vec2(Direction.x, -Direction.y) : -Direction;
}

}  // namespace farm
