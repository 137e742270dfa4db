/*
 * Answers where a walker can go and by which way. Both route queries pick a start cell, try
 * targets on the full-size grid, and fall back to grids with a smaller footprint when nothing is
 * reachable. A path found on a grid then passes through OptimizePath, which ties it to the
 * animal's real position and drops needless points. Candidate order matters throughout, because
 * the first reachable target wins.
 */
#include "farm/navigation/NavigationMap.h"

#include <limits>

#include "engine/core/Random.h"
#include "frame/Log.h"

namespace farm {

namespace {

constexpr float WanderAccuracy = 0.7f;
// Tried from the largest down, so the footprint shrinks no more than it has to.
constexpr float FootprintScales[] = {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f};

// Cuts the borders at the start, per axis. From (300, 200) with direction (0.5, -0.5), x runs from
// 300 up and y ends at 200. A zero component leaves its axis whole.
Rect RecalculateSearchBorders(Rect borders, Vec2 from, Vec2 direction) {
    for (const int axis : {0, 1}) {
        if (direction[axis] < 0) borders.max[axis] = from[axis];
        if (direction[axis] > 0) borders.min[axis] = from[axis];
    }
    return borders;
}

// The distance to the closest animal, so larger is lonelier. With an empty herd all cells weigh
// the same.
float GetWeightPosition(Vec2 cell, const std::vector<Vec2>& herd) {
    float weight = std::numeric_limits<float>::max();
    for (const Vec2& animal : herd) weight = std::min(weight, glm::distance(cell, animal));
    return weight;
}

std::vector<Vec2> Shuffled(std::vector<Vec2> cells) {
    Random::Shared().Shuffle(cells);
    return cells;
}

Path SearchFirstReachable(Grid& grid, const Rect& area, Vec2 from, const std::vector<Vec2>& targets) {
    for (const Vec2& target : targets) {
        // After one failure the grid knows what can be reached from here, so other unreachable
        // targets cost next to nothing.
        if (Path path = grid.BuildAStarPath(area, from, target); !path.empty()) return path;
    }
    return {};
}

}  // namespace

Path NavigationMap::GetPathToMoveAnimal(Vec2 searchDirection) {
    const Rect borders = _walker.BordersMovement();
    const Vec2 start = StartCell();
    const Rect side = RecalculateSearchBorders(borders, start, searchDirection);

    // Uses where the others are heading, not where they stand, to keep clear of spots about to be
    // taken.
    const auto lonelyCells = GetAvailablePositionsForAnimal(side, WanderAccuracy, true);
    Path path = SearchFirstReachable(_grid, side, start, Shuffled(lonelyCells));
    if (path.empty()) path = SearchFirstReachable(_grid, side, start, Shuffled(_grid.FreeCells(side)));
    // The last resort drops the side and takes targets from the whole borders. They are still
    // cells that are free at full size; only the way there is allowed to be tighter.
    if (path.empty()) path = SearchWithShrunkenFootprint(start, Shuffled(_grid.FreeCells(borders)));
    return path.empty() ? path : OptimizePath(std::move(path));
}

Path NavigationMap::GetPathToPosition(Vec2 endPoint) {
    const Rect borders = _walker.BordersMovement();
    const Vec2 start = StartCell();
    // With no free cell at all, the aligned cell stands in, though it may be blocked.
    const Vec2 end = _grid.NearestFreeCell(endPoint).value_or(_grid.Align(endPoint));

    Path path = _grid.BuildAStarPath(borders, start, end);
    if (path.empty()) {
        std::vector<Vec2> cells = _grid.FreeCells(borders);
        // Nearest first, so the first reachable cell is also the closest one to the wanted end.
        std::ranges::stable_sort(cells, {}, [&](Vec2 cell) { return glm::distance(cell, end); });
        path = SearchFirstReachable(_grid, borders, start, cells);
    }
    if (path.empty()) path = SearchWithShrunkenFootprint(start, {end});
    return path.empty() ? Path{_walker.Position(), end} : OptimizePath(std::move(path));
}

std::vector<Vec2> NavigationMap::GetAvailablePositionsForAnimal(const Rect& bordersSearch, float accuracy,
                                                                bool calculateFromLastPointInAnimalRoute) {
    const std::vector<Vec2> herd = _walker.HerdPositions(calculateFromLastPointInAnimalRoute);
    std::vector<Vec2> cells = _grid.FreeCells(bordersSearch);
    float maxWeight = 0;
    for (const Vec2& cell : cells) maxWeight = std::max(maxWeight, GetWeightPosition(cell, herd));
    // With an accuracy of 0.7 and weights of 100, 80 and 60, the threshold is 70 and the last cell
    // goes.
    const float threshold = Clamp01(accuracy) * maxWeight;
    std::erase_if(cells, [&](Vec2 cell) { return GetWeightPosition(cell, herd) < threshold; });
    return cells;
}

bool NavigationMap::CheckNeedRebuildPath(const Path& path) const {
    Vec2 from = _walker.Position();
    // The exchange hands on each point as the start of the next leg, beginning with the animal's
    // position. An empty path tests only the place where it stands.
    return !_walker.FitsAt(from, 1) ||
           std::ranges::any_of(path, [&](Vec2 to) { return !_walker.FitsAlong(std::exchange(from, to), to); });
}

/// The cell to the lower left may lie inside a wall that the animal stands beside, so the other corners are tried too.
Vec2 NavigationMap::StartCell() {
    const Vec2 position = _walker.Position();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // On a grid from zero, an animal at (120, 60) tries (100, 50), (150, 50), (100, 100) and
        // (150, 100). The straight line to the cell must fit too, or the first leg would cross a
        // wall.
        const Vec2 cell = _grid.Align(position + corner * float{Grid::Step});
        if (_grid.IsFree(cell) && _walker.FitsAlong(position, cell)) return cell;
    }
    return _grid.Align(position);
}

Path NavigationMap::SearchWithShrunkenFootprint(Vec2 from, const std::vector<Vec2>& targets) const {
    for (const float scale : FootprintScales) {
        // Each scale needs its own grid, since remembered free cells hold for one footprint only.
        Grid grid(_walker, scale);
        Path path = SearchFirstReachable(grid, _walker.BordersMovement(), from, targets);
        if (path.empty()) continue;
        frame::Log::Warning("had to rescale the projection to {} from {}", scale, _walker.WalkerName());
        return path;
    }
    frame::Log::Assert(_walker.WalkerName() + " not built path");
    return {};
}

/// Starts the route where the animal stands, and cuts every corner that it can.
Path NavigationMap::OptimizePath(Path path) const {
    if (path.front() != _walker.Position()) path.insert(path.begin(), _walker.Position());
    Path corners{path.front()};
    for (std::size_t i = 1; i < path.size(); ++i) {
        // When the line from the last corner to this point is blocked, the point before becomes a
        // corner. For A, B, C, D where A has a clear line to C but not to D, the result is A, C,
        // D.
        if (path[i] != corners.back() && !_walker.FitsAlong(corners.back(), path[i])) corners.push_back(path[i - 1]);
    }
    corners.push_back(path.back());
    return corners;
}

}  // namespace farm
