/*
 * Tests path finding through Rambler, a walker whose position, borders, herd and walls are set by
 * hand. The navigation code asks it what fits where, and it counts the points tested. Cells lie 50
 * apart from the corner of the borders, which is why the expected points are multiples of 50. A
 * new map is built for each query, so changes to the walker take effect at once.
 */
#include <gmock/gmock.h>

#include "farm/navigation/NavigationMap.h"

namespace farm {
namespace {

using testing::ElementsAre;

/// A point-sized walker among upright walls, which its footprint scale thickens.
struct Rambler : Walker {
    std::string WalkerName() const override { return "rambler"; }
    Vec2 Position() const override { return position; }
    Rect BordersMovement() const override { return borders; }
    std::vector<Vec2> HerdPositions(bool) const override { return herd; }
    bool FitsAt(Vec2 point, float scale) const override {
        ++probes;
        return std::ranges::none_of(walls, [&](const Rect& wall) {
            return Rect{wall.min - girth * scale, wall.max + girth * scale}.Contains(point);
        });
    }
    bool FitsAlong(Vec2 from, Vec2 to) const override {
        // Put back at the end, so that probes counts single points tested and not the samples
        // along a line.
        const int counted = probes;
        bool fits = true;
        for (int i = 0; i <= 200; ++i) fits = fits && FitsAt(Lerp(from, to, static_cast<float>(i) / 200), 1);
        probes = counted;
        return fits;
    }

    Vec2 position;
    Rect borders{{0, 0}, {420, 420}};
    std::vector<Vec2> herd;
    std::vector<Rect> walls;
    float girth = 0;
    mutable int probes = 0;
};

TEST(Navigation, WalksStraightWhenNothingIsInTheWayAndRoundAWallOtherwise) {
    Rambler rambler;
    // The target goes down to the grid point {400, 0}, although {400, 50} is nearer.
    EXPECT_THAT(NavigationMap(rambler).GetPathToPosition({420, 30}), ElementsAre(Vec2(0, 0), Vec2(400, 0)));

    rambler.walls = {{{170, -10}, {230, 280}}};
    const Path path = NavigationMap(rambler).GetPathToPosition({400, 0});
    EXPECT_EQ(path.back(), Vec2(400, 0));
    EXPECT_LE(path.size(), 5u);
    EXPECT_FALSE(NavigationMap(rambler).CheckNeedRebuildPath(path));
    // A straight line from the origin to this point would cross the wall.
    EXPECT_TRUE(NavigationMap(rambler).CheckNeedRebuildPath({{400, 0}}));
}

TEST(Navigation, EqualRoutesAreSettledByWhichCellWasOpenedFirst) {
    const Rambler rambler;
    // The way through {50, 0} is just as long, so this pins how the tie is settled.
    EXPECT_THAT(Grid(rambler).BuildAStarPath(rambler.borders, {0, 0}, {50, 50}),
                ElementsAre(Vec2(0, 0), Vec2(0, 50), Vec2(50, 50)));
}

TEST(Navigation, AnAnimalBeyondItsBordersStartsOnTheGrid) {
    Rambler rambler;
    for (const auto& [outside, edge] : {std::pair(Vec2(600, 210), Vec2(400, 200)), {{-120, 900}, {0, 400}}}) {
        rambler.position = outside;
        EXPECT_EQ(Grid(rambler).Align(outside), edge);
        EXPECT_EQ(NavigationMap(rambler).GetPathToPosition({100, 100}).back(), Vec2(100, 100));
    }
}

TEST(Navigation, DoesNotSetOffIntoTheWallThatItStandsBeside) {
    Rambler rambler;
    rambler.walls = {{{-10, 90}, {420, 120}}};
    // The grid point at or below this is {200, 100}, inside the wall, so the path must not lead
    // through it.
    rambler.position = {210, 140};
    const Path path = NavigationMap(rambler).GetPathToPosition({0, 400});
    EXPECT_FALSE(NavigationMap(rambler).CheckNeedRebuildPath(path));
}

TEST(Navigation, AnUnreachableTargetGivesTheNearestCellAndTestsEachCellOnce) {
    Rambler rambler;
    rambler.walls = {{{170, -10}, {230, 500}}};
    // Column 200 is inside the wall, so 150 is the last one within reach. The borders hold nine
    // points each way, hence the limit of 81 tests.
    EXPECT_EQ(NavigationMap(rambler).GetPathToPosition({400, 200}).back(), Vec2(150, 200));
    EXPECT_LE(rambler.probes, 9 * 9);
}

TEST(Navigation, WandersAwayFromTheHerdAndToTheSideAskedFor) {
    Rambler rambler;
    rambler.position = {200, 200};
    rambler.herd = {{0, 0}};
    // Repeated because the choice may differ between calls. The herd stands at the origin, so the
    // length is the distance from it, at least about 396.
    for (int i = 0; i < 30; ++i) {
        EXPECT_GE(glm::length(NavigationMap(rambler).GetPathToMoveAnimal({}).back()), 0.7f * glm::length(Vec2(400)));
        const Vec2 end = NavigationMap(rambler).GetPathToMoveAnimal({-0.5f, 0.5f}).back();
        EXPECT_TRUE(end.x <= 200 && end.y >= 200);
    }
}

TEST(Navigation, SqueezesOutOfATightSpotAndGivesUpWhenNothingIsFree) {
    Rambler rambler;
    rambler.borders = {{0, 0}, {300, 0}};
    rambler.walls = {{{0, 30}, {100, 40}}};
    // The wall now covers x up to 140 and y down to -10, so the walker starts where it does not
    // fit, and 150 is the first free point.
    rambler.girth = 40;
    EXPECT_GE(NavigationMap(rambler).GetPathToMoveAnimal({}).back().x, 150);

    rambler.walls = {rambler.borders};
    EXPECT_TRUE(NavigationMap(rambler).GetPathToMoveAnimal({}).empty());
    EXPECT_FALSE(NavigationMap(rambler).GetNearestAvailablePositionFromPoint({}));
}

TEST(MovementRoute, BouncesBackFromStraightHeadingsAndSidewaysFromDiagonals) {
    MovementRoute route;
    for (const auto& [step, reflected] :
         {std::pair(Vec2(-7, 0), Vec2(1, 0)), {{0, 3}, {0, -1}}, {{90, 2}, {0.5f, -0.5f}}, {{0, 0}, {0.5f, -0.5f}}}) {
        // A slight slant such as {90, 2} is already a diagonal, and only its y is turned round. No
        // movement gives the same answer.
        route.UpdateDirection({}, step);
        EXPECT_EQ(route.GetReflectedDirection(), reflected);
    }
}

}  // namespace
}  // namespace farm
