/*
 * Checks the header of the main board: its tiled roof, its ropes and its swaying sign. Headers
 * come from the real prefab and get their screen size through Init. The rope tests then step
 * frames to let the physics run.
 */
#include "engine/EngineFixture.h"
#include "mainboard/header/HeaderScreen.h"

namespace mainboard {
namespace {

class HeaderTest : public EngineFixture {
protected:
    static HeaderScreen& MakeHeader(float width) {
        auto& header = *Prefab("Prefabs/MainBoard/Header").Instantiate<HeaderScreen>();
        header.Init({width, 1920});
        return header;
    }
};

TEST_F(HeaderTest, TheRoofSpansAnyScreenInWholeTiles) {
    // The tiled widths are multiples of 360, and the roof is then scaled to the screen: 1100 gets
    // 1080 stretched slightly, and 300 gets 360 shrunk.
    for (const auto& [screen, tiled] : {std::pair(1080.f, 1080.f), {1100, 1080}, {1440, 1440}, {300, 360}}) {
        const Node& roof = *MakeHeader(screen).GetNode().Find("Roof");
        EXPECT_EQ(roof.Size().x, tiled);
        EXPECT_NEAR(roof.WorldRect().Size().x, screen, 0.01f);
    }
}

TEST_F(HeaderTest, ARopeRestsOneSegmentShortOfItsHookAndFollowsIt) {
    Node& node = Make(
        R"(<Polyline name="Rope"><Rope startPoint="@" endPoint="@Hook"/><Node name="Hook" pos="0 -100"/></Polyline>)");
    Rope& rope = *node.Get<Rope>();
    rope.Init();
    Step();
    // The hook is 100 below the start, and the last segment stops 10 short of it.
    EXPECT_THAT(rope.Segments().back().posNow, IsAt(0, -90));

    node.SetPosition({1080, 0});
    Step(5);
    EXPECT_THAT(rope.Segments().front().posNow, IsAt(1080, 0));
    EXPECT_LT(glm::distance(rope.Segments().back().posNow, Vec2(1080, -90)), 3);
}

TEST_F(HeaderTest, ASecondSwayKeepsTheRopesSwingingForAWholeClip) {
    Signboard& signboard = MakeHeader(1080).GetSignboard();
    const Rope& rope = *signboard.GetNode().GetInChildren<Rope>();
    const int frames = static_cast<int>(signboard.GetNode().Get<Animator>()->ClipLength("swaying") * 60);
    for (int sway = 0; sway < 2; ++sway) {
        signboard.PlaySwayingAnimation();
        // If a clip had 60 frames, the second sway would start at frame 50 and be checked at 100.
        // The end of the first, at 60, must not have stopped the physics by then. The last 20
        // steps pass the second end at 110.
        Step(frames - 10);
        EXPECT_TRUE(rope.IsUpdatePhysics);
    }
    Step(20);
    EXPECT_FALSE(rope.IsUpdatePhysics);
}

}  // namespace
}  // namespace mainboard
