/*
 * Drives the controls with simulated taps and swipes on small scenes built from XML. Most tests
 * gather the names of clicked buttons in one string, so a single comparison shows which buttons
 * reacted, in what order, and that no others did. Positions are in world units with the origin at
 * the middle of the scene.
 */
#include "engine/EngineFixture.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "engine/controls/TextInput.h"
#include "engine/controls/Toggle.h"

namespace engine {
namespace {

class ControlsTest : public EngineFixture {
protected:
    // Subscribes only to buttons present in the template; one added later needs its own
    // subscription.
    Node& MakeAndListen(std::string_view xml) {
        Node& root = Make(xml);
        for (Button* button : root.GetAllInChildren<Button>()) {
            button->OnClick.Subscribe(this, [this, button] { clicked += button->GetNode().Name(); });
        }
        return root;
    }

    std::string clicked;
};

TEST_F(ControlsTest, HitsFollowDrawOrderAndPassWhatCannotTakeThem) {
    Node& root = MakeAndListen(R"(<Node>
        <Button name="mirrored" size="100 100" mirror="true" order="1"/>
        <Button name="behind" size="400 400"/>
        <Node scale="0"><Button name="flat" size="400 400" order="2"/></Node>
        <CanvasGroup name="Locked" blocksRaycasts="false"><Button name="locked" size="400 400" order="2"/></CanvasGroup>
        <RectMask name="Mask" size="10 10" pos="300 0"><Button name="masked" size="900 900" order="2"/></RectMask>
        <RectMask name="Cut" size="100 100" pos="0 -300" inset="0 60 0 0"><Button name="cut" stretch="all"/></RectMask>
        <Button name="off" size="50 50" pos="0 150" interactable="false"/></Node>)");
    // "flat" and "locked" have a higher order here, but one is scaled to nothing and the other
    // lets the pointer through, so "mirrored" takes the tap.
    Tap({0, 0});
    EXPECT_EQ(Input::Selected(), root.Find("mirrored"));
    // The disabled button takes the tap without being selected or clicked, and "behind" below it
    // gets nothing either.
    Tap({0, 150});
    EXPECT_EQ(Input::Selected(), nullptr);
    // A press on "mirrored" released outside it clicks neither that button nor the one under the
    // release.
    Swipe({0, 0}, {150, 0}, 3);
    Tap({150, 0});
    // The inset of 60 leaves a strip of 40 from the mask's height of 100, so only one of these two
    // taps reaches the button and its name appears once.
    Tap({0, -290});
    Tap({0, -330});
    EXPECT_EQ(clicked, "mirroredbehindcut");
}

TEST_F(ControlsTest, HitsFindAreasWhereverTheyAreAddedOrMoved) {
    Node& root = MakeAndListen(R"(<Node><Node name="Empty"><Node name="Deep"/></Node><Node name="Other"/></Node>)");
    Node& other = *root.Find("Other");
    Node& added = Node::Create("added", root.Find("Deep"));
    added.SetSize({100, 100});
    added.Add<Button>().OnClick.Subscribe(this, [this] { clicked += '+'; });
    Tap({0, 0});
    added.SetParent(other);
    // The old ancestor goes only after the button has moved away, so the next tap must still find
    // it under its new parent.
    root.Find("Empty")->DestroyNow();
    Tap({0, 0});
    other.SetParent(nullptr);
    Tap({0, 0});
    other.DestroyNow();
    Tap({0, 0});
    EXPECT_EQ(clicked, "+++");
}

TEST_F(ControlsTest, ADragFromAButtonScrollsGlidesAndSettlesAtTheEdge) {
    Node& root = MakeAndListen(R"(<Node size="400 400"><ScrollView content="@Content"/>
        <Node name="Content" anchor="top" pivot="top" size="400 900"><Button name="row" stretch="all"/></Node></Node>)");
    const auto& view = *root.Get<ScrollView>();
    Swipe({0, -100}, {0, 100}, 8);
    // The content follows the finger for 200 units, then glides for the one frame that `Swipe`
    // runs after the release.
    EXPECT_NEAR(view.Content().AnchoredPosition().y, 200 + view.Velocity().y / 60, 1);
    Step(180);
    // Content 900 high in a view of 400 can scroll by 500 at most.
    EXPECT_THAT(view.Content().AnchoredPosition(), IsAt(0, 500));
    EXPECT_EQ(clicked, "");
    // A movement of 5 units is still a click, unlike the long drag above.
    Swipe({0, 0}, {0, 5}, 2);
    EXPECT_EQ(clicked, "row");
}

TEST_F(ControlsTest, AModalSheetHidesThePointerFromTheGame) {
    Node& root =
        MakeAndListen(R"(<Node><Button name="game" size="900 900"/><Button name="sheet" size="50 50"/></Node>)");
    Input::SetModal(root.Find("sheet"));
    Tap({200, 0});
    EXPECT_FALSE(Input::WentUp());
    Tap({0, 0});
    EXPECT_EQ(clicked, "sheet");
}

TEST_F(ControlsTest, TogglesSlidersAndTextInputsTakeTheirValues) {
    Node& root =
        Make(R"(<Node><Toggle name="Toggle" size="100 100" pos="0 300"/><Slider name="Slider" size="200 50" max="8"/>
        <TextInput name="Field" size="300 80" pos="0 -300" label="@Label" limit="3"><Text name="Label"/></TextInput></Node>)");
    Tap({0, 300});
    EXPECT_TRUE(root.GetInChildren<Toggle>()->IsOn());
    // The finger ends outside the slider's height but still drags it. At x 50 it is 150 along a
    // width of 200, and three quarters of 8 is 6.
    Swipe({-90, 0}, {50, 80}, 4);
    EXPECT_FLOAT_EQ(root.GetInChildren<Slider>()->Value(), 6);

    std::string entered;
    root.GetInChildren<TextInput>()->OnEndEdit.Subscribe(this, [&](const std::string& text) { entered = text; });
    Tap({0, -300});
    // The limit cuts the word to three letters and Backspace removes one. These letters take two
    // bytes each in UTF-8, so both must count characters, not bytes.
    Input::PushText("ёжики");
    Step();
    Input::PushKey(Key::Backspace);
    Step();
    Tap({400, 0});
    EXPECT_EQ(entered, "ёж");
}

}  // namespace
}  // namespace engine
