#pragma once

#include "farm/navigation/Grid.h"

namespace farm {

/// Plans for one walker, from the herd and the obstacles as they are now. Make a new one for each question.
class NavigationMap {
public:
    explicit NavigationMap(const Walker& walker) : _walker(walker), _grid(walker) {}

    /// A route to a random place away from the others, if possible on the side that `searchDirection` points to.
    /// Empty when there is none.
    Path GetPathToMoveAnimal(Vec2 searchDirection);
    /// A route to the point or as near to it as can be reached; a straight line when there is no route at all.
    Path GetPathToPosition(Vec2 endPoint);
    /// Nothing when no cell is free.
    std::optional<Vec2> GetNearestAvailablePositionFromPoint(Vec2 target) { return _grid.NearestFreeCell(target); }
    /// The free cells that lie at least `accuracy` times as far from the herd as the loneliest one does.
    std::vector<Vec2> GetAvailablePositionsForAnimal(const Rect& bordersSearch, float accuracy,
                                                     bool calculateFromLastPointInAnimalRoute);
    bool CheckNeedRebuildPath(const Path& path) const;

private:
    Vec2 StartCell();
    Path SearchWithShrunkenFootprint(Vec2 from, const std::vector<Vec2>& targets) const;
    Path OptimizePath(Path path) const;

    const Walker& _walker;
    Grid _grid;
};

}  // namespace farm
