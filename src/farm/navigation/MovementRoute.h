#pragma once

#include <vector>

#include "frame/Vocabulary.h"

namespace farm {

using Path = std::vector<Vec2>;

/// What a walk is for. Animals that go to look at the same kind of thing pass through each other.
enum class Errand { None, BuildObject, Animal };

/// The route of one animal, and how far along it is.
class MovementRoute {
public:
    /// The path must not be empty.
    void SetPath(farm::Path path, Callback movementCompleted, bool isRun, float speedAnimation, Errand whereMove);
    /// Keeps the heading.
    void SetPosition(Vec2 position) { SetPath({position}, {}, false, 0, Errand::None); }

    Vec2 GetEndPosition() const { return Path.empty() ? CurrentPoint : Path.back(); }
    Vec2 GetNextPathStep() const { return CheckPathComplete() ? CurrentPoint : Path[_currentPathStep + 1]; }
    void MoveToNextPathStepComplete();
    bool CheckPathComplete() const { return _currentPathStep + 1 >= Path.size(); }
    /// From the point that the current step started at.
    farm::Path GetUntraveledPath() const { return {Path.begin() + _currentPathStep, Path.end()}; }

    void UpdateDirection(Vec2 from, Vec2 to);
    /// Where to look for room after a collision: straight back, or for a diagonal on to the other side.
    Vec2 GetReflectedDirection() const;

    farm::Path Path;
    /// The route's first point.
    Vec2 CurrentPoint;
    /// One of eight headings; a diagonal has halves in both components.
    Vec2 Direction;
    bool IsRun = false;
    float SpeedAnimation = 0;
    Errand WhereMove = Errand::None;
    Callback MovementCompleted;

private:
    std::size_t _currentPathStep = 0;
};

}  // namespace farm
