/*
 * Tests helpers of the farm in small scenes: sorting by height, dealing out names and idle
 * animation. Steps are run where a component has to act by itself.
 */
#include "engine/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "farm/animals/NamePool.h"
#include "farm/objects/ObjectSorter.h"

namespace farm {
namespace {

using FarmHelpers = EngineFixture;

TEST_F(FarmHelpers, SortersFollowHeightUnlessFixed) {
    auto& moving =
        *Make(R"(<Node pos="0 123.7"><SortingGroup/><ObjectSorter onAwake="true"/></Node>)").Get<ObjectSorter>();
    Node& fixed = Make(R"(<Node><Canvas order="-900"/><ObjectSorter fixedSortingOrder="true"/></Node>)");
    Step();
    // The height is negated and its fraction dropped towards zero, so 123.7 gives -123.
    EXPECT_EQ(moving.GetSortingOrder(), -123);

    fixed.Get<ObjectSorter>()->SetSortingLayerAndOrder("ViewBuild", 5);
    // A fixed sorter passes on the new layer but not the 5.
    EXPECT_EQ(fixed.Get<Canvas>()->GetSortingOrder(), -900);
    EXPECT_EQ(fixed.Get<Canvas>()->GetSortingLayer(), "ViewBuild");
    EXPECT_EQ(fixed.Layer(), "ViewBuild");
}

TEST_F(FarmHelpers, APoolDealsEveryNameAndNoneTwiceInARow) {
    NamePool pool({"a", "b", "c"}, true);
    std::string dealt;
    for (int i = 0; i < 60; ++i) dealt += pool.Next();
    // Sixty draws are twenty full rounds of three names.
    EXPECT_EQ(std::ranges::count(dealt, 'b'), 20);
    // The names are one letter long, so equal neighbours here mean a repeated name.
    EXPECT_EQ(std::ranges::adjacent_find(dealt), dealt.end());
    EXPECT_EQ(NamePool().Next(), "");
}

TEST_F(FarmHelpers, IdleClipsChangeByThemselvesAndSpinABone) {
    // The events carry the turning: spin starts the bone and rest stops it, even when it is not
    // yet moving.
    Write("Idle", R"(<Animator>
        <Clip name="rest" length="1" loop="true"><Event time="0.1" name="StopRotationBone"/></Clip>
        <Clip name="spin" length="9"><Event time="0.1" name="StartRotationBone"/></Clip></Animator>)");
    Node& mill = Make(R"(<Node><Animator clips="Idle"/><RotationBone bone="@Sails" speed="45"/><Node name="Sails"/>
        <ChangerAnimationOverTime availableNameAnimations="spin rest" minTime="2" maxTime="3"/></Node>)");
    Step(110);
    EXPECT_EQ(mill.Get<Animator>()->CurrentClip(), "rest");
    Step(200);
    EXPECT_NEAR(mill.Child("Sails")->LocalRotation(), 90, 3);
}

}  // namespace
}  // namespace farm
