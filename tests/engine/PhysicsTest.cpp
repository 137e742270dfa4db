/*
 * Checks physics queries against colliders placed in a fresh engine for each test. Place builds a
 * node and returns its collider, and HitsAt counts what a small circle touches near a point. No
 * frame runs between a change and the next query, so the queries must pick up changes by
 * themselves.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct PhysicsTest : testing::Test {
    template <class T>
    T& Place(Vec2 position) {
        Node& node = Node::Create("Body");
        node.SetLayer("Location");
        node.SetPosition(position);
        return node.Add<T>();
    }
    // Moves a circle of radius 5 up by 1, so from {54, 0} it still reaches a box edge at x = 50.
    static std::size_t HitsAt(Vec2 point, std::string_view layer = "Location") {
        return Physics::CircleCast(point, 5, {0, 1}, 1, layer).size();
    }

    Engine engine;
};

TEST_F(PhysicsTest, CastsFindWhatTheyTouchAnywhereOnTheirWay) {
    Place<BoxCollider>({0, 0}).SetSize({100, 100});

    EXPECT_EQ(HitsAt({0, 0}), 1) << "wholly inside from the start";
    EXPECT_EQ(HitsAt({54, 0}), 1);
    EXPECT_EQ(HitsAt({54, 54}), 0) << "a circle is round";
    EXPECT_EQ(HitsAt({0, 0}, "ViewBuild"), 0);

    const auto sweep = [](Vec2 from, Vec2 direction, float distance) {
        return Physics::BoxCast(from, {20, 20}, direction, distance, "Location").size();
    };
    EXPECT_EQ(sweep({-200, 0}, {1, 0}, 139), 0);
    EXPECT_EQ(sweep({-200, 0}, {1, 0}, 141), 1);
    EXPECT_EQ(sweep({-200, 0}, {1, 0}, 1000), 1) << "passes right through";
    // The moving box's lower right corner follows y = x + 105 and passes 5 above the corner at
    // {-50, 50}. Ten further right it follows y = x + 95 and hits.
    EXPECT_EQ(sweep({-125, 0}, {1, 1}, 300), 0) << "passes the corner";
    EXPECT_EQ(sweep({-115, 0}, {1, 1}, 300), 1);
    EXPECT_EQ(sweep({55, 0}, {0, 0}, 0), 1);
}

TEST_F(PhysicsTest, TheHollowOfAConcaveOutlineIsFree) {
    Collider::Polygon pen = {{0, 0},     {150, 0},   {300, 0},   {300, 300}, {200, 300},
                             {200, 100}, {100, 100}, {100, 300}, {0, 300}};
    auto& collider = Place<PolygonCollider>({1000, 0});
    // Reversing the points turns the outline the other way round, which must not fill the hollow.
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(pen)) {
        collider.SetOutlines({&pen, 1});
        for (float x = 25; x < 300; x += 50) {
            for (float y = 25; y < 300; y += 50) {
                const bool inHollow = x > 100 && x < 200 && y > 100;
                EXPECT_EQ(HitsAt({1000 + x, y}), inHollow ? 0 : 1) << x << " " << y;
            }
        }
    }
}

TEST_F(PhysicsTest, TheNextQuerySeesEveryChange) {
    auto& box = Place<BoxCollider>({0, 0});
    Node& node = box.GetNode();
    node.SetSize({200, 20});
    EXPECT_EQ(HitsAt({90, 0}), 1);

    // The long side now points up, so the box reaches only 10 sideways but 100 upwards.
    node.SetRotation(90);
    EXPECT_EQ(HitsAt({90, 0}), 0);
    EXPECT_EQ(HitsAt({0, 90}), 1);

    node.SetLocalScale(0);
    EXPECT_EQ(HitsAt({0, 0}), 0);
    node.SetLocalScale(1);
    box.SetEnabled(false);
    EXPECT_EQ(HitsAt({0, 0}), 0);
    box.SetEnabled(true);
    EXPECT_EQ(HitsAt({0, 0}), 1);
    node.DestroyNow();
    EXPECT_EQ(HitsAt({0, 0}), 0);
}

}  // namespace
}  // namespace engine
