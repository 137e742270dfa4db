/*
 * Checks tweens and animator clips by stepping the engine in frames of 1/60 s and comparing node
 * poses with values worked out by hand. The tween tests cover delays, cancelling, paths and
 * ping-pong. The clip test builds its rig from XML and drives it through triggers, speed and
 * direct play.
 */
#include "engine/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using AnimationTest = EngineFixture;

TEST_F(AnimationTest, ATweenReadsItsStartAfterItsDelayAndRunsWhileInactive) {
    Node& node = Node::Create("Item");
    node.SetActive(false);
    bool done = false;
    TweenMoveLocalX(node, 200, 1).Delay(0.5f).Then(this, [&] { done = true; });
    TweenMoveLocalY(node, 10, 0);
    EXPECT_THAT(node.Position(), IsAt(0, 0));
    Step(10);
    // Moved during the delay, so the tween must start from 100. After 60 frames it is 0.5 s into
    // its second, halfway from 100 to 200; a start read at creation would give 100 instead of 150.
    node.SetLocalPositionX(100);
    Step(50);
    EXPECT_THAT(node.Position(), IsAt(150, 10));
    // One frame now lasts about 1.67 s, more than the half second left, and the tween must stop at
    // its target instead of overshooting.
    Time::Scale = 100;
    Step();
    EXPECT_THAT(node.Position(), IsAt(200, 10));
    EXPECT_TRUE(done);
}

TEST_F(AnimationTest, CancelledAndOrphanedTweensNeverComplete) {
    Node& node = Node::Create("Item");
    Node& doomed = Node::Create("Doomed");
    std::string completed;
    TweenSlot slot;
    slot = TweenScale(node, 5, 0.1f).Then(this, [&] { completed += "replaced "; });
    // Assigning to the slot cancels the tween it held, so "replaced " must not appear.
    slot = TweenScale(node, 2, 0.2f).Then(this, [&] {
        completed += "first ";
        // `doomed` has a tween due at the same moment, and destroying the node here must keep that
        // one from completing.
        doomed.DestroyNow();
        // The slot is refilled from inside the completion of its own tween; the new call waits for
        // the next frame even with no delay.
        slot = DelayedCall(this, 0, [&] { completed += "chained"; });
    });
    TweenScale(doomed, 0, 0.2f).Then(this, [&] { completed += "orphan "; });
    Step(12);
    EXPECT_EQ(completed, "first ");
    Step();
    EXPECT_EQ(completed, "first chained");
    EXPECT_EQ(CountTweens(), 0);
}

TEST_F(AnimationTest, PathsAreWalkedAtAnEvenPaceAndPingPongsComeBack) {
    Node& node = Node::Create("Item");
    // The path runs 100 to the right and then 300 up. At an even pace half the time covers 200 of
    // the 400, which ends at (100, 100).
    TweenPath(node, std::array<Vec2, 8>{{{0, 0}, {0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 9}, {100, 300}}},
              1);
    TweenScale(node, 3, 0.25f).PingPong(1);
    Step(15);
    EXPECT_NEAR(node.LocalScale().x, 3, 0.01);
    Step(15);
    EXPECT_THAT(node.Position(), IsAt(100, 100));
    EXPECT_THAT(node.LocalScale(), IsAt(1, 1));
}

struct Listener final : Component {
    bool OnAnimationEvent(std::string_view name, std::string_view argument) override {
        heard.append(name).append(argument);
        return true;
    }
    std::string heard;
};

TEST_F(AnimationTest, ClipsFollowTriggersOnTwoLayersAndReturnToTheTemplatesPose) {
    Write("Clips", R"(<Animator><Clip name="rest" loop="true"/>
        <Clip name="jump" length="1" next="rest"><Track node="Body" property="y" ease="Linear" keys="0: 0; 1: 100"/>
            <Event time="0.9" name="Land" argument="!"/></Clip>
        <Clip name="swell" layer="1" length="0.1"><Track node="Body" property="scale" keys="0: 1; 0.1: 2"/></Clip>
        </Animator>)");
    Node& holder =
        Make(R"(<Node><Animator name="Rig" clips="Clips"><Node name="Body" pos="5 10" scale="3"/></Animator></Node>)");
    const auto& listener = holder.Add<Listener>();
    auto& animator = *holder.GetInChildren<Animator>();
    const Node& body = *holder.Find("Body");

    animator.SetTrigger("jump");
    Step(30);
    // Clip values are applied on top of the template's pose: y is 10 plus half of 100, and the
    // scale is 3 times 2.
    EXPECT_THAT(body.Position(), IsAt(5, 60));
    EXPECT_THAT(body.LocalScale(), IsAt(6, 6));
    animator.SetSpeed(2);
    // Double speed adds a full second to the half already played, which passes the event at 0.9
    // and the end of the clip.
    Step(30);
    EXPECT_EQ(animator.CurrentClip(), "rest");
    EXPECT_THAT(body.Position(), IsAt(5, 10));
    EXPECT_EQ(listener.heard, "Land!");
    animator.Play("jump", 0.25f);
    EXPECT_THAT(body.Position(), IsAt(5, 35));
}

}  // namespace
}  // namespace engine
