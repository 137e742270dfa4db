/*
 * Drives the effect components frame by frame on small trees and checks what they show midway and
 * at the end. Make builds a tree from XML, the test starts a component, and Step lets frames pass,
 * 60 to the second, so that 0.5 seconds are 30 steps. Callbacks add to a counter or a log, which
 * shows whether and when they came.
 */
#include "../engine/EngineFixture.h"
#include "engine/render/Material.h"
#include "ui/effects/Blur.h"
#include "ui/effects/FadingObject.h"
#include "ui/effects/GrayscaleObjects.h"
#include "ui/effects/ProgramMove.h"
#include "ui/effects/ProgramRotate.h"
#include "ui/effects/TextAnimated.h"

namespace ui {
namespace {

using EffectsTest = EngineFixture;

TEST_F(EffectsTest, TheWaveBringsLettersInByTurnsAndLeavesThePlainText) {
    Node& node = Make(R"(<Node from="Prefabs/Interface/WaveHeader"><Text text="Ура"/></Node>)");
    TextAnimated& header = *node.Get<TextAnimated>();
    const Rect plain = node.Get<Text>()->GetMesh().bounds;
    int done = 0;
    header.PlayWaveAnimation(0.3f, 0, {this, [&] { ++done; }});
    EXPECT_EQ(header.GetAnimationDataByIndex(3), nullptr) << "one entry a character, not a byte";
    Step(10);
    EXPECT_GT(header.GetAnimationDataByIndex(0)->Alpha, 0.5f);
    EXPECT_EQ(header.GetAnimationDataByIndex(2)->Alpha, 0);
    Step(8);
    EXPECT_NEAR(node.Get<Text>()->GetMesh().bounds.max.y, plain.max.y + 100, 15);
    Step(28);
    EXPECT_EQ(done, 0);
    Step(4);
    EXPECT_EQ(done, 1);
    EXPECT_THAT(node.Get<Text>()->GetMesh().bounds.max, IsAt(plain.max.x, plain.max.y));

    header.PlayScaleOneAfterAnotherAnimation(0.2f, 0, {this, [&] { ++done; }});
    // Hide cuts the animation short without its callback, so done stays at 1.
    header.Hide();
    Step(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(header.GetAnimationDataByIndex(0)->Scale, 0);
}

TEST_F(EffectsTest, AProgramMoveWaitsFollowsItsSpeedAndMayBeCancelledByItsOwnCallback) {
    Node& node = Make(R"(<Node pos="100 0"><ProgramMove curves="move_chip root_curve_down"/></Node>)");
    ProgramMove& mover = *node.Get<ProgramMove>();
    std::string log;
    mover.StartMoveLocal({200, 0}, 1)
        .SetDelay(0.5f)
        .SetCurve("unknown")
        .SetOnStart({this, [&] { log += "start "; }})
        .SetOnComplete({this, [&] { log += "end"; }});
    Step(29);
    EXPECT_EQ(log, "");
    // The delay takes 30 frames, so after 61 in all the node is about half way from 100 to 200. An
    // unknown curve name still lets it move.
    Step(32);
    EXPECT_NEAR(node.LocalPosition().x, 150, 2);
    // At half speed the remaining half takes about 60 frames instead of 30: still under way after
    // 55, complete after 63.
    mover.SetSpeed(0.5f);
    Step(55);
    EXPECT_EQ(log, "start ");
    Step(8);
    EXPECT_EQ(log, "start end");
    EXPECT_THAT(node.LocalPosition(), IsAt(200, 0));

    // Cancelled from inside its own update, the move must not carry the node off 200.
    mover.StartMoveLocal({300, 0}, 1).SetOnUpdate({&mover, &ProgramMove::CancelAnimation});
    Step(5);
    EXPECT_THAT(node.LocalPosition(), IsAt(200, 0));
}

TEST_F(EffectsTest, TheWheelCurveMakesEveryTurnAndSettlesWithinItsSector) {
    Node& node = Make(R"(<Node><ProgramRotate curves="roulette"/></Node>)");
    ProgramRotate& rotator = *node.Get<ProgramRotate>();
    // 1836 degrees are five full turns and 36 more.
    rotator.StartRotateLocal(1836, 5).SetCurve("roulette");
    float turned = 0, farthest = 0, fastest = 0;
    while (rotator.IsPlayNow()) {
        const float before = node.LocalRotation();
        Step();
        // The angle may wrap at 360, so the change is taken the short way round. This holds while
        // a frame turns less than half a circle.
        const float change = std::remainder(node.LocalRotation() - before, 360.f);
        farthest = std::max(farthest, turned += change);
        fastest = std::max(fastest, change);
    }
    EXPECT_NEAR(turned, 1836, 0.1f);
    EXPECT_LT(farthest, 1836 + 18);
    // An even turn would make 1836 / 300 = 6.12 degrees a frame over its 5 seconds, and the
    // fastest frame must pass twice that.
    EXPECT_GT(fastest, 2 * 1836.f / 300) << "it is not linear";
}

TEST_F(EffectsTest, ATreeGoesGreyOrDarkAndComesBack) {
    Node& node = Make(R"(<Node><GrayscaleObjects/><FadingObject/><Text name="Red" color="#FF000080"/></Node>)");
    auto& grey = *node.Get<GrayscaleObjects>();
    const Text& text = *node.Find("Red")->Get<Text>();
    const Color red = text.GetColor();
    grey.MakeGray(false, 0.85f);
    EXPECT_EQ(text.GetColor(), red) << "not initialised yet";
    grey.InitComponents();
    grey.MakeGray(false, 0.85f);
    // A second call changes nothing while the tree is grey: 0.85 of red's grey value 0.299 gives
    // the 0.254 below, where 0.5 would give about 0.15.
    grey.MakeGray(false, 0.5f);
    EXPECT_NEAR(text.GetColor().g, 0.254f, 0.001f);
    EXPECT_EQ(text.Alpha(), red.a);

    const Image& added = Node::Create("Added", &node).Add<Image>();
    // A part added later joins in at the strength already in force.
    grey.UpdateComponent();
    ASSERT_TRUE(added.GetMaterial());
    EXPECT_EQ(added.GetMaterial()->GetFloat("_EffectAmount"), 0.85f);
    grey.MakeColor(false);
    EXPECT_EQ(text.GetColor(), red);
    EXPECT_FALSE(added.GetMaterial());

    auto& fading = *node.Get<FadingObject>();
    fading.InitComponents();
    fading.Fade(0.25f, false);
    EXPECT_EQ(text.GetColor(), (Color{0.75f, 0, 0, red.a}));
    // The image was in the tree when the fader was initialised, and the way back must do without
    // it.
    added.GetNode().DestroyNow();
    fading.Fade(0, true, 0.2f);
    Step(15);
    EXPECT_EQ(text.GetColor(), red);
}

TEST_F(EffectsTest, ABlurCalledOffInTimeTakesNoPicture) {
    Node& node = Make(R"(<Node size="400 600"><Node name="Blur" from="Prefabs/Interface/Blur"/></Node>)");
    Blur& blur = *node.GetInChildren<Blur>();
    const Node& picture = *node.Find("Picture");
    blur.EnableBlur(true, 0.3f, 0.5f);
    Step(20);
    // This comes after 20 of the 48 frames that 0.3 and 0.5 seconds make together. The second run
    // below gets 50 and finishes.
    blur.DisableBlur(false, 0, 0);
    Step(60);
    EXPECT_THAT(picture.Size(), IsAt(0, 0));
    blur.EnableBlur(true, 0.3f, 0.5f);
    Step(50);
    EXPECT_THAT(picture.Size(), IsAt(400, 600));
    EXPECT_EQ(node.GetInChildren<CanvasGroup>()->Alpha(), 1);
}

}  // namespace
}  // namespace ui
