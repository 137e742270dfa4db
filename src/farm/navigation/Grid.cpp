/*
 * Lays a lattice of points 50 apart over a walker's borders and searches it for routes. Points map
 * to a flat cell index and back, and whether a cell is free is asked of the walker on first need
 * and then remembered. The free-cell queries and the A* search all read that memory. A search that
 * fails also leaves behind the set of cells it visited, so later calls with the same area and
 * start can be refused without searching.
 */
#include "farm/navigation/Grid.h"

#include <limits>
#include <queue>

namespace farm {

namespace {

struct PathNode {
    int DistanceFromStart = std::numeric_limits<int>::max();
    int CameFrom = -1;
    /// Its place among those that were ever open, which settles ties.
    int Arrival = -1;
};

struct OpenEntry {
    int EstimateFullPathLength, Arrival, Cell;
    auto operator<=>(const OpenEntry&) const = default;
};

// One more line than whole steps, since both ends count: a length of 120 gives lines at 0, 50 and
// 100, so 3. A negative length still gives one line, so the grid has at least one cell.
int CountLines(float length) {
    return static_cast<int>(std::max(length, 0.f) / Grid::Step) + 1;
}

}  // namespace

Grid::Grid(const Walker& walker, float footprintScale)
    : _walker(walker),
      _footprintScale(footprintScale),
      _borders(walker.BordersMovement()),
      _columns(CountLines(_borders.Size().x)),
      _rows(CountLines(_borders.Size().y)),
      _isFree(static_cast<std::size_t>(_columns) * _rows) {}

int Grid::IndexOf(Vec2 point) const {
    // Clamping comes before the cast, so the cast truncates non-negative numbers and thus rounds
    // down. With 5 columns, a point (120, 60) from the corner becomes (2.4, 1.2), then 1 * 5 + 2 =
    // 7, which PositionOf turns back into (100, 50).
    const Vec2 steps = glm::clamp((point - _borders.min) / float{Step}, Vec2(0), Vec2(_columns - 1, _rows - 1));
    return static_cast<int>(steps.y) * _columns + static_cast<int>(steps.x);
}

Vec2 Grid::PositionOf(int index) const {
    return _borders.min + Vec2(index % _columns * Step, index / _columns * Step);
}

bool Grid::IsFree(int index) {
    std::optional<bool>& known = _isFree[index];
    // An empty entry means not asked yet, which differs from a known false.
    if (!known) known = _walker.FitsAt(PositionOf(index), _footprintScale);
    return *known;
}

std::vector<Vec2> Grid::FreeCells(const Rect& area) {
    std::vector<Vec2> cells;
    for (int index = 0; index < _columns * _rows; ++index) {
        const Vec2 cell = PositionOf(index);
        if (area.Contains(cell) && IsFree(index)) cells.push_back(cell);
    }
    return cells;
}

std::optional<Vec2> Grid::NearestFreeCell(Vec2 point) {
    Vec2 target = Align(point);
    if (IsFree(target)) return target;
    const std::vector<Vec2> cells = FreeCells(_borders);
    if (cells.empty()) return std::nullopt;
    // Distance counts from the aligned cell, not from the point itself. Among equals the first in
    // grid order wins.
    return std::ranges::min(cells, {}, [&](Vec2 cell) { return glm::distance(cell, target); });
}

// The start is never tested for being free or inside the area, so an animal in a tight spot can
// still set out. If start and goal share a cell, the path is that one point.
Path Grid::BuildAStarPath(const Rect& area, Vec2 from, Vec2 to) {
    const int start = IndexOf(from), goal = IndexOf(to);
    // Callers try target after target from one place, and a walled-in animal would pay for each of them.
    if (_reach && _reach->area == area && _reach->start == start && !_reach->cells[goal]) return {};

    std::vector<PathNode> nodes(_isFree.size());
    std::vector<bool> isClosed(nodes.size());
    std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<>> open;
    int arrivals = 0;
    const auto reach = [&](int cell, int distance, int cameFrom) {
        PathNode& node = nodes[cell];
        if (isClosed[cell] || distance >= node.DistanceFromStart) return;
        node = {distance, cameFrom, node.Arrival < 0 ? arrivals++ : node.Arrival};
        // The estimate is the distance walked plus the straight line left. From (0, 0) to (100,
        // 50), the cell (50, 0) gets 50 + 70 = 120 and (0, 50) gets 50 + 100 = 150, so the first
        // is opened sooner. For a target on the grid this never exceeds the real way, so a closed
        // cell needs no second look.
        open.push({distance + static_cast<int>(glm::distance(PositionOf(cell), to)), node.Arrival, cell});
    };

    reach(start, 0, -1);
    while (!open.empty()) {
        const int cell = open.top().Cell;
        open.pop();
        if (cell == goal) {
            Path path;
            for (int step = goal; step >= 0; step = nodes[step].CameFrom) path.push_back(PositionOf(step));
            std::ranges::reverse(path);
            return path;
        }
        // A cell that got a shorter way was pushed again; its older, longer entry surfaces later
        // and is dropped here.
        if (isClosed[cell]) continue;
        isClosed[cell] = true;

        for (const Vec2& offset : {Vec2(-Step, 0), Vec2(0, Step), Vec2(Step, 0), Vec2(0, -Step)}) {
            const Vec2 next = PositionOf(cell) + offset;
            // The area test must come first: IndexOf would pull a point beyond the borders back
            // onto an edge cell.
            if (area.Contains(next) && IsFree(next)) reach(IndexOf(next), nodes[cell].DistanceFromStart + Step, cell);
        }
    }
    // Only a search that ran dry has closed everything within reach, so one that succeeds stores
    // nothing.
    _reach = {area, start, std::move(isClosed)};
    return {};
}

}  // namespace farm
