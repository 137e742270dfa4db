/*
 * Checks line breaking on bare layouts and the look of drawn Text components. The layout tests
 * measure widths in letter advances and compare the characters of each line. The others show one
 * text, capture it and take the bounds of an exact colour, so that fill, outline and shadow can be
 * measured apart. Lift records each run of a mesh effect.
 */
#include "engine/text/Text.h"

#include "engine/DrawingTest.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

class TextTest : public DrawingTest {
protected:
    Text& ShowText(const std::string& attributes) {
        Show("<Text name='T' " + attributes + "/>");
        return Get<Text>("T");
    }

    /// Around the pixels of exactly that colour, in the world.
    Rect BoundsOf(unsigned color) {
        const Bitmap picture = _renderer.Capture({200, 200});
        // Starts inside out, so that the first match replaces it. If the colour is missing it
        // stays so, with a size of -2000.
        Rect bounds{Vec2(1000), Vec2(-1000)};
        for (float y = -99.5f; y < 100; ++y) {
            for (float x = -99.5f; x < 100; ++x) {
                if (ColorAt(picture, {x, y}) == color) bounds = bounds.Union(Rect::Around({x, y}, {1, 1}));
            }
        }
        return bounds;
    }
};

struct Lift final : Component, MeshEffect {
    void ModifyMesh(std::span<Vertex> vertices) override {
        counts.push_back(vertices.size());
        // A letter has six vertices, so this lifts the first one alone. The mesh must hold at
        // least that many.
        for (Vertex& vertex : vertices.first(6)) vertex.position.y += 50;
    }
    std::vector<size_t> counts;
};

TEST(TextLayoutTest, BreaksLines) {
    const std::pair<std::string, std::vector<std::u32string>> cases[] = {
        {"oo oo oo", {U"oo oo", U"oo"}},
        {"oo\n\noo", {U"oo", U"", U"oo"}},
        {"ooo-ooo", {U"ooo-", U"ooo"}},
        {"ooo -ooo", {U"ooo", U"-ooo"}},
        {"oo oo\u00a0oo", {U"oo", U"oo\u00a0oo"}},
        {"ooooooo", {U"ooooo", U"oo"}},
        {"<color=#FF0000>оо</color> оо", {U"оо оо"}},
        {"<o>", {U"<o>"}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        TextLayout layout(text, 0);
        // Five letters fit and a sixth does not, with 0.1 to spare for rounding, so seven split
        // into five and two.
        layout.Wrap(5.1f * Font::Main().GlyphOf(U'o').advance);
        std::vector<std::u32string> lines;
        for (const auto& line : layout.Lines()) {
            lines.emplace_back();
            for (size_t i = line.begin; i < line.end; ++i) lines.back() += layout.Characters()[i].code;
        }
        EXPECT_TRUE(lines == expected) << text;
    }
}

TEST(TextLayoutTest, BalancingLeavesNoWordAloneAndAddsNoLine) {
    TextLayout layout("oo oo oo oo", 0);
    layout.Wrap(8 * Font::Main().GlyphOf(U'o').advance);
    // Plain wrapping leaves the last word alone, starting at 9. Balancing moves the break to 6,
    // with two words on each line.
    ASSERT_EQ(layout.Lines().back().begin, 9u);
    layout.Balance();
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_EQ(layout.Lines().back().begin, 6u);
}

TEST_F(TextTest, BestFitShrinksDownToItsLimit) {
    const std::string text = "text='Gather three equal chips' size='180 90' fontSize='60' ";
    EXPECT_TRUE(ShowText(text).Overflows());
    EXPECT_TRUE(ShowText(text + "bestFit='true' minFontSize='50'").Overflows());

    EXPECT_FALSE(ShowText(text + "bestFit='true' minFontSize='10'").Overflows());
    const Rect ink = BoundsOf(White), box = Rect::Around({}, {180, 90});
    // The union equals the box only if no ink sticks out. Missing ink would pass as well, but it
    // fails the width check below, which also catches shrinking far more than needed.
    EXPECT_EQ(ink.Union(box), box);
    EXPECT_GT(ink.Size().x, 120);
}

TEST_F(TextTest, TheNodeFollowsTheTextWhenAskedTo) {
    Text& label = ShowText("text='Play' fitWidth='true' size='10 50'");
    EXPECT_NEAR(label.GetNode().Size().x, BoundsOf(White).Size().x, 10);
    label.SetText("Play on");
    EXPECT_NEAR(label.GetNode().Size().x, BoundsOf(White).Size().x, 10);
    EXPECT_FALSE(label.Overflows());

    Node& page = ShowText("text='one two' fitHeight='true' size='200 10'").GetNode();
    const float oneLine = page.Size().y;
    // The narrower page breaks the text between its words, and the height must follow without a
    // frame being run.
    page.SetSizeX(100);
    EXPECT_NEAR(page.Size().y, 2 * oneLine, 0.1f);
}

TEST_F(TextTest, Aligns) {
    ShowText("text='H' size='200' align='top-left'");
    EXPECT_LT(glm::distance(BoundsOf(White).Center(), Vec2(-83, 80)), 6);
    ShowText("text='H' size='200' align='bottom-right'");
    EXPECT_LT(glm::distance(BoundsOf(White).Center(), Vec2(83, -75)), 6);
}

TEST_F(TextTest, OutlineShadowAndTagsKeepTheirOwnColours) {
    Text& text = ShowText(
        "text='H' fontSize='80' color='#00FF00' outline='6' outlineColor='#FF0000' shadow='0 -10' "
        "shadowColor='#0000FF'");
    const Rect fill = BoundsOf(Green), outline = BoundsOf(Red);
    EXPECT_NEAR(outline.max.x - fill.max.x, 6, 1);
    // The outlined letter casts the shadow, so the offset is measured from the bottom of the
    // outline, not of the fill.
    EXPECT_NEAR(outline.min.y - BoundsOf(Blue).min.y, 10, 1);

    text.SetText("<color=#FFFFFF>H</color>H");
    EXPECT_LT(BoundsOf(White).max.x, 0);
    EXPECT_GT(BoundsOf(Green).min.x, 0);
}

TEST_F(TextTest, StaysSharpWhenScaledUp) {
    ShowText("text='l' fontSize='20' scale='9'");
    const Bitmap picture = _renderer.Capture({200, 200});
    const std::span row(picture.Row(100), 200);
    EXPECT_GT(std::ranges::count(row, 0xffffffff), 10);
    // Only the edges of the stroke may be grey; a small glyph enlarged nine times would have wide,
    // soft borders.
    EXPECT_LE(std::ranges::count_if(row, [](uint32_t pixel) { return pixel != 0xffffffff && pixel != 0xff000000; }), 3);
}

TEST_F(TextTest, AnEffectMovesSingleLettersAndRunsOnlyWhenTheMeshChanges) {
    Text& text = ShowText("text='Я H' size='200'");
    const Lift& lift = text.GetNode().Add<Lift>();
    // One letter stays while the other rises, so the ink grows by the full 50.
    EXPECT_NEAR(BoundsOf(White).Size().y, 31 + 50, 3);

    // The text is the same, and alpha and scale leave the mesh alone, so the effect must not run
    // again. Its count of 12 is two letters of six, as the space adds none.
    text.SetText("Я H");
    text.SetAlpha(0.5f);
    text.GetNode().SetLocalScale(2);
    _renderer.Capture({200, 200});
    EXPECT_THAT(lift.counts, testing::ElementsAre(12));

    text.SetVerticesDirty();
    _renderer.Capture({200, 200});
    EXPECT_THAT(lift.counts, testing::ElementsAre(12, 12));
}

}  // namespace
}  // namespace engine
