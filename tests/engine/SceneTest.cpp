/*
 * Exercises the scene graph without drawing a picture: lifetimes, poses, layouts, drawing order
 * and templates. Scenes come from markup through Make or are built node by node, and Step then
 * runs the updates and carries out postponed destruction. Probe writes a letter for each hook, so
 * a test can compare a whole sequence at once. Errors raised on the way are collected and fetched
 * with TakeErrors.
 */
#include "engine/scene/Scene.h"

#include "engine/EngineFixture.h"
#include "engine/controls/Button.h"
#include "engine/controls/Layout.h"
#include "engine/render/Image.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneTest = EngineFixture;

struct Probe final : Component {
    void Describe(Fields& fields) override {
        fields("number", number);
        fields.Optional("button", button);
    }
    void OnCreate() override { *history += 'c'; }
    void OnEnable() override { *history += 'e'; }
    void OnDisable() override { *history += 'd'; }
    void OnDestroy() override { *history += 'x'; }
    void Update() override {
        *history += 'u';
        // Comes after the letter is noted, since the callback may destroy this component and its
        // members must not be touched after that.
        onUpdate();
    }

    // Shared, so that a test can keep it and read the last letters when the probe is gone.
    std::shared_ptr<std::string> history = std::make_shared<std::string>();
    int number = 0;
    Ref<Button> button;
    Callback onUpdate;
};
REGISTER_COMPONENT(Probe);

TEST_F(SceneTest, HooksFollowAnAncestorAndANodeMayDestroyItselfInItsStep) {
    Node& parent = Make(R"(<Node><Probe name="Child"/></Node>)");
    const Ref<Probe> probe = parent.GetInChildren<Probe>();
    const auto history = probe->history;
    Step();
    parent.SetActive(false);
    Step();
    parent.SetActive(true);
    probe->onUpdate = {this, [&] { parent.DestroyNow(); }};
    Step(2);
    // Make gives c and e, the first step u, and switching the parent off and on d and e, with no u
    // between. The last u destroys the parent, adding d and x, and the second of the two steps
    // finds nothing to run.
    EXPECT_EQ(*history, "ceudeudx");
    EXPECT_FALSE(probe);
    EXPECT_EQ(Scene::CountNodes(), 0);
}

TEST_F(SceneTest, DestroyTakesTheChildrenThatANodeHasAtTheEndOfTheFrame) {
    Node& doomed = Node::Create("Doomed");
    const Ref<Node> rescued = Node::Create("Rescued", &doomed);
    doomed.Destroy();
    // Destroy is carried out only in the step, so what counts is who is a child by then: this one
    // has left, and Late has joined.
    rescued->SetParent(nullptr);
    const Ref<Node> late = Node::Create("Late", &doomed);
    Step();
    EXPECT_TRUE(rescued);
    EXPECT_FALSE(late);
}

TEST_F(SceneTest, ADeadReferenceCostsOneStepAndIsReported) {
    auto& probe = Node::Create("Careless").Add<Probe>();
    // The reference was never set, so using it fails inside the update. The step must survive that
    // and name the node in a single error.
    probe.onUpdate = {this, [&] { probe.button->SetInteractable(false); }};
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Careless")));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseEvenThroughScaleZero) {
    Node& root = Make(R"(<Node><Node name="Turned" pos="100 50" scale="2" rotation="90"/><Node name="Flat" scale="0"/>
                         <Node name="Item" pos="30 40" rotation="-10"/></Node>)");
    Node& item = *root.Find("Item");
    item.SetParent(root.Find("Turned"));
    EXPECT_THAT(item.Position(), IsAt(30, 40));
    EXPECT_THAT(item.WorldScale(), IsAt(1, 1));
    EXPECT_NEAR(item.Rotation(), 350, 0.01);
    item.SetParent(root.Find("Flat"));
    // A zero scale cannot be inverted, so the position falls back to the origin and the local
    // scale stays at the 0.5 it had under Turned.
    EXPECT_THAT(item.LocalPosition(), IsAt(0, 0));
    EXPECT_THAT(item.LocalScale(), IsAt(0.5, 0.5));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAtOnceWhileInactive) {
    Node& root = Make(R"(<Node size="400 200" active="false"><Node name="Inner" stretch="all" margin="10 20 30 40"/>
                         <Node name="Corner" anchor="top-right" pos="-5 -5"/></Node>)");
    root.SetSize({600, 400});
    // Margins run left, top, right, bottom. Half the new size is {300, 200}, so the minimum is
    // -300 + 10 and -200 + 40.
    EXPECT_THAT(root.Find("Inner")->WorldRect().min, IsAt(-290, -160));
    EXPECT_THAT(root.Find("Inner")->WorldRect().max, IsAt(270, 180));
    EXPECT_THAT(root.Find("Corner")->LocalPosition(), IsAt(295, 195));
    root.Find("Corner")->SetLocalPosition({});
    EXPECT_THAT(root.Find("Corner")->AnchoredPosition(), IsAt(-300, -200));
}

TEST_F(SceneTest, NestedLayoutsSettleAndSkipInactiveChildren) {
    Node& column =
        Make(R"(<Node pivot="top"><VerticalLayout spacing="10" padding="5" fitHeight="true" useChildScale="true"/>
        <Node name="Grid"><GridLayout columns="2" cell="50 50" fitWidth="true" fitHeight="true" align="top-left"/>
            <Node/><Node/><Node name="Third"/></Node>
        <Node name="Last" size="40 40" scale="0.5"/></Node>)");
    Scene::RebuildLayout();
    // Third is in the second row of a grid that starts at -5, below the padding: -5 - 50 - 25 =
    // -80. The grid ends at -105, spacing leads to -115, and half of Last's scaled height of 20
    // gives -125.
    EXPECT_THAT(column.Find("Third")->Position(), IsAt(-25, -80));
    EXPECT_THAT(column.Find("Last")->Position(), IsAt(0, -125));
    column.Find("Third")->SetActive(false);
    Step();
    // With one row left, the height is 5 + 50 + 10 + 20 + 5.
    EXPECT_EQ(column.Size().y, 90);
}

TEST_F(SceneTest, GroupsSortAsOnePieceAndCanvasesLeaveThem) {
    Make(R"(<Node><Canvas sortingLayer="Location"/>
        <Node><SortingGroup order="5"/><Image name="c" order="100"/><Image name="b"/>
            <Node><Canvas sortingLayer="Dialogs"/><Image name="e"/></Node></Node>
        <Image name="d" order="6"/><Image name="a" order="-1"/><Image name="hidden" scale="0"/></Node>)");
    std::vector<DrawItem> items;
    CollectInDrawOrder(Placed::Kind::Graphic, items);
    std::string order;
    for (const DrawItem& item : items) order += item.placed->GetNode().Name();
    // The 100 of c counts only inside its group, which as a whole stands at 5, so d at 6 still
    // covers it. The canvas on Dialogs takes e out of the group and puts it last.
    EXPECT_EQ(order, "abcde");
}

TEST_F(SceneTest, ComponentsAddedOrRemovedWhilePlayingJoinOrLeaveTheDrawing) {
    Node& node = Make(R"(<Node><Image name="a"/><Node name="b"/></Node>)");
    const auto drawn = [] {
        std::vector<DrawItem> items;
        CollectInDrawOrder(Placed::Kind::Graphic, items);
        std::string names;
        for (const DrawItem& item : items) names += item.placed->GetNode().Name();
        return names;
    };
    Image& added = node.Find("b")->Add<Image>();
    EXPECT_EQ(drawn(), "ab");
    CanvasGroup& fade = node.Add<CanvasGroup>();
    fade.SetAlpha(0);
    EXPECT_EQ(drawn(), "");
    fade.Remove();
    added.Remove();
    Step();
    EXPECT_EQ(drawn(), "a");
}

TEST_F(SceneTest, ATemplateBuildsOnAnother) {
    Write("Base", R"(<Node size="10 10"><Probe number="1" button="@Ok"/><Node name="Panel">
                     <Button name="Ok" size="5 5"/><Node name="Spare"/></Node></Node>)");
    Node& node = Make(R"(<Node from="Base" size="20 20"><Probe number="2"/><Edit node="Ok" pos="7 0"/>
                         <Edit node="Spare" remove="true"/><Node name="Back" before="Panel"/></Node>)");
    EXPECT_THAT(node.Size(), IsAt(20, 20));
    // The second Probe changes the number alone; the button still comes from Base and leads to the
    // node as edited here.
    EXPECT_EQ(node.Get<Probe>()->number, 2);
    EXPECT_THAT(node.Get<Probe>()->button->GetNode().Position(), IsAt(7, 0));
    EXPECT_EQ(node.Find("Spare"), nullptr);
    EXPECT_EQ(node.Children().front()->Name(), "Back");
}

TEST_F(SceneTest, MistakesInATemplateAreReportedWithFileAndLine) {
    // A template built on itself is among the mistakes and has to end in an error, not in endless
    // nesting.
    for (const std::string mistake :
         {"<Nonsense/>", R"(<Probe colour="red"/>)", R"(<Probe number="many"/>)", R"(<Probe button="@Nobody"/>)",
          R"(<Image sprite="Ui/no_such"/>)", R"(<Node from="Broken"/>)", R"(<Edit node="Nobody"/>)", "<Node></Nod>"}) {
        Resources::OnFoldersChanged();
        Write("Broken", "<Node>\n" + mistake + "\n</Node>");
        Prefab("Broken").Instantiate();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken.xml:2:"))) << mistake;
    }
}

}  // namespace
}  // namespace engine
