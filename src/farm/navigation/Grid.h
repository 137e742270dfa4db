#pragma once

#include <optional>

#include "farm/navigation/MovementRoute.h"
#include "farm/navigation/Walker.h"

namespace farm {

/// The grid points within a walker's borders, for one size of its footprint. It remembers which are free, so it is
/// good for one query only.
class Grid {
public:
    static constexpr int Step = 50;

    explicit Grid(const Walker& walker, float footprintScale = 1);

    /// The cell at or to the lower left of a point; for a point outside, the nearest one on the edge.
    Vec2 Align(Vec2 point) const { return PositionOf(IndexOf(point)); }
    bool IsFree(Vec2 cell) { return IsFree(IndexOf(cell)); }
    /// Row by row from the bottom.
    std::vector<Vec2> FreeCells(const Rect& area);
    std::optional<Vec2> NearestFreeCell(Vec2 point);

    /// A* from cell to cell within an area, four ways. Empty when there is no route.
    Path BuildAStarPath(const Rect& area, Vec2 from, Vec2 to);

private:
    /// What a failed search has visited: all that can be reached from there.
    struct Reach {
        Rect area;
        int start = 0;
        std::vector<bool> cells;
    };

    int IndexOf(Vec2 point) const;
    Vec2 PositionOf(int index) const;
    bool IsFree(int index);

    const Walker& _walker;
    float _footprintScale;
    Rect _borders;
    int _columns, _rows;
    std::vector<std::optional<bool>> _isFree;
    std::optional<Reach> _reach;
};

}  // namespace farm
