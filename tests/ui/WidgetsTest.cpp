/*
 * Drives interface widgets built from prefabs or short XML and checks their look after a number of
 * frames, 60 to the second. Note makes a callback that appends one letter to notes, so the string
 * shows which callbacks came and in what order. A missing letter belongs to a change that was
 * replaced before its end.
 */
#include "../engine/EngineFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/bubbles/TargetBubble.h"
#include "ui/items/RewardItem.h"
#include "ui/progress/ProgressBar.h"
#include "ui/progress/ProgressFilled.h"
#include "ui/widgets/ResizableContainer.h"

namespace ui {
namespace {

class WidgetsTest : public EngineFixture {
protected:
    template <class T>
    T& Create(const std::string& name) {
        return *Prefab("Prefabs/Interface/" + name).Instantiate<T>();
    }
    Callback Note(char what) {
        return {this, [this, what] { notes += what; }};
    }

    std::string notes;
};

TEST_F(WidgetsTest, AnAtOnceCompletionMayStartTheNextTweenInTheSameSlot) {
    Node& node = Node::Create("Node");
    TweenSlot slot;
    // Called from within the first Play, which with false jumps to the end despite its delay of 5.
    // Play must not clear the slot after that, since it already holds the new tween.
    const auto goOn = [&] { slot.Play(TweenScale(node, 3.f, 0.1f).Then(Note('b')), true); };
    slot.Play(TweenScale(node, 2.f, 1).Delay(5).Then(this, goOn), false);
    EXPECT_THAT(node.LocalScale(), IsAt(2, 2));
    Step(7);
    EXPECT_THAT(node.LocalScale(), IsAt(3, 3));
    EXPECT_EQ(notes, "b");
}

TEST_F(WidgetsTest, AnItemCancelsOnlyTheChangeOfTheSameKind) {
    GameItem& item = Create<GameItem>("Items/GameItem");
    item.MoveToLocalPosition({100, 0}, 0.2f, 0, Note('x'));
    item.SetScale(2.f, 0.1f, 0, Note('s'));
    item.RotateLocalEulerAnglesZ(-360, 0.2f, 0, Note('r'));
    // Replaces the move begun first, so x is not noted. Scale, rotation and trail run on beside
    // it, and the callbacks come in the order of the durations: 0.1, 0.2, 0.3 and 0.4.
    item.MoveCurveToLocalPosition(Vec2(0, 300), 0.3f, 0, Note('m'));
    item.DisableTrail(0.4f, Note('t'));
    Step(14);
    EXPECT_GT(std::abs(item.GetNode().LocalPosition().x), 10) << "the path is bent";
    Step(12);
    EXPECT_EQ(notes, "srmt");
    EXPECT_THAT(item.GetNode().LocalPosition(), IsAt(0, 300));

    GameItem& bare = *Make("<Node><GameItem/></Node>").Get<GameItem>();
    bare.SetAlpha(0, 1, 0, Note('1'));
    bare.DisableTrail(1, Note('2'));
    bare.MoveRootToLocalPosition({5, 5}, 1, 0, Note('3'));
    bare.PlayBlink(-0.1f, 1, 0, Note('4'), Note('5'));
    EXPECT_EQ(notes, "srmt12345") << "missing parts call back at once";
}

TEST_F(WidgetsTest, ACloneLooksLikeItsOriginalNowAndKeepsItsTrailBelowIt) {
    RewardItem& original = Create<RewardItem>("Items/Bomb");
    original.SetCountLabel("x3");
    original.GetGameItem().SetLocalPosition({40, 50});
    original.GetGameItem().SetSortingLayerAndOrder("Dialogs", 100);
    GameItem& clone = original.GetGameItem().CloneItem().CloneItem();
    // The delta adds to the copied order, 100 + 3. The trail moves along, five below at 98, and
    // the original keeps its 100.
    clone.SetDeltaSortingOrder(3);

    EXPECT_THAT(clone.InitGlobalPosition, IsAt(40, 50));
    EXPECT_EQ(clone.GetNode().GetInChildren<Text>()->GetText(), "x3");
    EXPECT_EQ(clone.GetSortingLayer(), "Dialogs");
    EXPECT_EQ(clone.GetSortingOrder(), 103);
    EXPECT_EQ(clone.GetNode().GetInChildren<ParticleSystem>()->GetSortingOrder(), 98);
    EXPECT_EQ(original.GetGameItem().GetSortingOrder(), 100);
}

TEST_F(WidgetsTest, BarsAndLabelsClampAndCountFromTheirLastTarget) {
    Node& node = Make(R"(<Node from="Prefabs/Interface/ProgressBar" size="424 64">
                           <ProgressFilledRounded playVibration="false"/></Node>)");
    const Text& label = *node.GetInChildren<Text>();
    // The filling travels 400, so 1/4 leaves it 300 short of its place. A count above the target
    // is cut to it, and 0/0 shows a full bar.
    const struct {
        int from, to;
        const char* text;
        float x;
    } cases[] = {{1, 4, "1/4", -300}, {12, 10, "10/10", 0}, {0, 0, "0/0", 0}, {0, 9, "0/9", -400}};
    for (const auto& [from, to, text, x] : cases) {
        node.Get<ProgressBar>()->SetProgress(from, to);
        EXPECT_EQ(label.GetText(), text);
        EXPECT_THAT(node.Find("Filling")->LocalPosition(), IsAt(x, 0)) << text;
    }

    ProgressLabel& counter = *node.GetInChildren<ProgressLabel>();
    counter.SetProgress(100, true, 0.4f, 0, "x", Note('a'));
    // Takes over in the same frame: the first callback is dropped and counting starts from the
    // first target. After 3 of 24 frames that gives 100 + 100 * 3 / 24 = 112.5, shown as 112.
    counter.SetProgress(200, true, 0.4f, 0, "x", Note('b'), {}, Ease::Linear);
    Step(3);
    EXPECT_EQ(label.GetText(), "x112");
    Step(30);
    EXPECT_EQ(label.GetText(), "x200");

    ProgressFilled& filled = Create<ProgressFilled>("FilledBar");
    filled.SetProgress(1.7f, true, 0.4f, 0, Note('c'));
    EXPECT_TRUE(filled.UpdatedNow());
    // Ends the change early at its clamped target, 1 instead of 1.7, and calls back.
    filled.TryCancelChangeLtd(true);
    EXPECT_FALSE(filled.UpdatedNow());
    EXPECT_EQ(filled.GetNode().Find("Filling")->Get<Image>()->FillAmount(), 1);
    EXPECT_EQ(notes, "bc");
}

TEST_F(WidgetsTest, ABubbleOpensSidewaysAndGrowsAwayFromItsArrow) {
    TargetBubble& bubble = Create<TargetBubble>("Bubbles/TargetBubble");
    Node& node = bubble.GetNode();
    node.SetLocalScale(0.8f);
    // Init takes the present scale, 0.8, as the open size. Hiding then closes just the width.
    bubble.Init();
    bubble.Hide(false);
    EXPECT_THAT(node.LocalScale(), IsAt(0, 0.8f));
    bubble.Hide(true, 0.3f, Note('x'));
    // Overrides the hiding still under way, whose callback does not come.
    bubble.Show(true, 0.3f, 0, Note('s'));
    Step(30);
    EXPECT_THAT(node.LocalScale(), IsAt(0.8f, 0.8f));
    EXPECT_EQ(notes, "s");

    bubble.SetStretchDirection({1, 0});
    // A direction without a sideways part leaves the growth to the right as it was.
    bubble.SetStretchDirection({0, 1});
    EXPECT_EQ(node.WorldRect().min.x, 0);
    EXPECT_LT(node.Find("Tail")->Position().x, node.WorldRect().Center().x);
}

TEST_F(WidgetsTest, AContainerFollowsItsContentWithinItsLimits) {
    Node& node =
        Make(R"(<Node size="300 100"><RectSizeContainer rect="@Inner" padding="10 20 30 40" onlyUpWidth="true"/>
                           <Node name="Inner" size="50 10"/></Node>)");
    auto& container = *node.Get<RectSizeContainer>();
    container.Init();
    container.UpdateSizeContainer(false);
    // The content needs a width of 50 + 10 + 30 = 90, but onlyUpWidth keeps the 300. The height
    // may shrink, to 10 + 20 + 40 = 70.
    EXPECT_THAT(node.Size(), IsAt(300, 70));
    node.Find("Inner")->SetSize({500, 200});
    container.UpdateSizeContainer(true, 0.2f);
    Step(15);
    EXPECT_THAT(node.Size(), IsAt(540, 260));
}

}  // namespace
}  // namespace ui
