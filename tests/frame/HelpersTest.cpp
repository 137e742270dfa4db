/*
 * Checks the frame helpers for text tables, formatting, geometry, random choice, panel moves,
 * scrolling, typed text and image loading. Plain functions are called with literal values. The
 * others work on nodes that Make builds from XML, and Step then plays frames until a timed effect
 * reaches the moment under test. Positions have y pointing up.
 */
#include "engine/EngineFixture.h"
#include "engine/render/Image.h"
#include "frame/CommonFunctions.h"
#include "frame/EnumHelper.h"
#include "frame/GameObjectInfo.h"
#include "frame/TextManager.h"
#include "frame/extensions/Controls.h"
#include "frame/extensions/Lists.h"
#include "frame/extensions/Transform.h"
#include "frame/text/SmoothText.h"
#include "frame/utilities/ObjectsOnCurve.h"
#include "frame/utilities/SceneUtilities.h"

namespace frame {
namespace {

using testing::ElementsAre;
using testing::Pair;
using FrameHelpers = EngineFixture;

TEST_F(FrameHelpers, TextFilesAreReadLineByLine) {
    EXPECT_THAT(
        TextManager::Parse("12 Hello\\nWorld \r\n\r13 \n14\n 15 indented\nabc a  b\n16 http://web\n-1 x--/\n+7 ё"),
        ElementsAre(Pair(12, "Hello\nWorld"), Pair(13, ""), Pair(0, "a  b"), Pair(7, "ё")));
    platform::Platform::Current().device.language = platform::SystemLanguage::Ukrainian;
    EXPECT_EQ(TextManager().GetText(54, true), "Д");
    platform::Platform::Current().device.language = platform::SystemLanguage::Other;
    EXPECT_EQ(TextManager().GetText(54), "d");
    EXPECT_EQ(TextManager().GetText(987654, true), "NOT TEXT");
}

TEST_F(FrameHelpers, DurationsAndCountsAreFormatted) {
    // At most two units are shown: 90061 is 1 day, 1 hour, 1 minute and 1 second and gives 1d1h.
    // 86460 gives 1d, as its hour is zero and the minute is dropped. The flag changes 61 but not
    // 59.
    const std::tuple<int, bool, std::string> durations[] = {
        {90061, false, "1d1h"}, {86460, true, "1d"},  {3600, false, "1h"}, {3720, false, "1h2m"},
        {61, true, "1m1s"},     {61, false, "01:01"}, {59, true, "00:59"}, {-5, false, "00:00"}};
    for (const auto& [seconds, isShort, text] : durations) EXPECT_EQ(TimeString(seconds, isShort), text);
    EXPECT_EQ(GetCountStringDividedByDot(999), "999");
    EXPECT_EQ(GetCountStringDividedByDot(123456), "123.456");
    EXPECT_EQ(GetCountStringDividedByDot(1234567), "1.234.567");
    EXPECT_FLOAT_EQ(CalculateProgress(5, 20), 0.25f);
    EXPECT_EQ(EscapeURL("a b&é"), "a%20b%26%C3%A9");
}

TEST_F(FrameHelpers, CurvesAnglesAndArcs) {
    // The middle point is lifted by 0.2 of the distance: 100 * 0.2 puts it 20 above (50, 0). With
    // equal ends the distance is zero and the point stays put.
    EXPECT_THAT(BuildFlyCurve({0, 0}, {100, 0}, -90, 0.2f)[1], IsAt(50, 20));
    EXPECT_THAT(BuildFlyCurve({5, 5}, {5, 5}, -90, 0.2f)[1], IsAt(5, 5));
    EXPECT_FLOAT_EQ(GetDeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(GetDeltaAngle(10, 350), -20);
    EXPECT_THAT(GetPointsOnCircle({}, 10, 0, 360, 4),
                ElementsAre(IsAt(-10, 0), IsAt(0, 10), IsAt(10, 0), IsAt(0, -10)));
    const auto& arc =
        *Make(R"(<Node><ObjectsOnCurve radius="100" direction="90" stepAngle="30"/></Node>)").Get<ObjectsOnCurve>();
    // Three objects 30 degrees apart around direction 90 stand at 60, 90 and 120 degrees. The
    // first is at 100 * cos 60 = 50 and 100 * sin 60 = 86.6.
    EXPECT_THAT(arc.GetLocalPosition(3, 0), IsAt(50, 86.6));
}

TEST_F(FrameHelpers, KindsConvertByNameAndListsArePickedFrom) {
    EXPECT_EQ(EnumHelper::ConvertToTypeItem(state::TypeReward::Coins), ui::TypeItem::Coin);
    EXPECT_EQ(EnumHelper::ConvertToTypeReward(level::TypeBooster::Shuffle), state::TypeReward::Shuffle);
    EXPECT_FALSE(EnumHelper::IsBooster(ui::TypeItem::Heart));
    EXPECT_FALSE(EnumHelper::IsBooster(state::TypeReward::None));
    EXPECT_THAT(GetRandomItems(std::vector{1, 2, 3}, 5), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(GetRandomItem(std::vector{1, 2}, 1), 2);
    EXPECT_THAT(Combinations(std::vector{2, 1}), ElementsAre(ElementsAre(2), ElementsAre(1), ElementsAre(1, 2)));
}

TEST_F(FrameHelpers, APanelSlidesOutOfItsBoundsAndTheLastRequestWins) {
    Node& bounds =
        Make(R"(<Node size="1000 1000"><Node name="Panel" anchor="top" pos="20 -100" size="200 100"/></Node>)");
    Node& panel = *bounds.Find("Panel");
    GameObjectInfo info(panel);
    info.SetLocalHidePosition(GetLocalPositionOffBoundsByDirection(bounds, panel, Direction::Up));
    // The hide request replaces this move, so its callback must not run. The panel ends at 550:
    // the upper edge at 500 plus half its height of 100.
    info.MoveToInitAnchoredPosition(0.1f, 0, Ease::Linear, [] { ADD_FAILURE() << "a replaced move completed"; });
    info.MoveToHideAnchoredPosition(0.2f, 0, Ease::Linear);
    Step(20);
    EXPECT_THAT(panel.Position(), IsAt(20, 550));
    info.ReturnToHideLocalPosition(true);
    EXPECT_FALSE(panel.IsActive());
    info.ReturnToInitAnchoredPosition();
    EXPECT_TRUE(panel.IsActive());
    EXPECT_THAT(panel.Position(), IsAt(20, 400));
}

TEST_F(FrameHelpers, AScrollViewCentresAnItem) {
    Node& root = Make(R"(<Node size="400 400"><ScrollView content="@Content"/>
        <Node name="Content" size="400 2000"><Node name="Item" pos="150 500" size="50 50"/></Node></Node>)");
    FocusOnItemCoroutine(*root.Get<ScrollView>(), *root.Find("Item"), 2);
    // The content has to travel 500 down to bring the item to the centre; (2000 - 400) / 2 = 800
    // is available, so no edge stops it.
    Step(31);
    EXPECT_THAT(root.Find("Item")->Position(), IsAt(150, 0));
}

TEST_F(FrameHelpers, ATextIsTypedByCharacterWithAFadingTail) {
    Node& node = Make(
        R"(<Node><Text color="#000000"/><SmoothText removeHtmlTags="true" alphaStep="0.5" tailCount="2"/></Node>)");
    bool done = false;
    node.Get<SmoothText>()->Show("Привет!", 1, {this, [&] { done = true; }});
    Step(30);
    // Halfway through, the fourth of seven letters is the newest and opaque. The next has 0.5 less
    // alpha, 7F, and the rest share one transparent tag. Letters are counted, not bytes, as a
    // Cyrillic letter takes two in UTF-8.
    EXPECT_EQ(node.Get<Text>()->GetText(),
              "При<color=#000000FF>в</color><color=#0000007F>е</color><color=#00000000>т!</color>");
    Step(31);
    EXPECT_EQ(node.Get<Text>()->GetText(), "Привет<color=#000000FF>!</color>");
    EXPECT_TRUE(done);
}

TEST_F(FrameHelpers, AnImageFileBecomesASprite) {
    Write("picture", std::string("P6 2 1 255 abcdef"));
    // The content decides, not the ending: a P6 header with two RGB pixels loads under an .xml
    // name, while real XML gives an empty sprite.
    EXPECT_THAT(LoadSpriteFromBytes("picture.xml", false).Size(), IsAt(2, 1));
    EXPECT_FALSE(LoadSpriteFromBytes("Scenes/Main.xml", false));
}

}  // namespace
}  // namespace frame
