/*
 * Draws small scenes described in markup and checks them in two ways. Colour tests capture a
 * picture and compare single points, in a world that runs from -100 to 100 with y pointing up.
 * Tests of cost draw the scene through a second renderer that ends in Recorder, which draws
 * nothing and only notes the requests. Sprites are baked before the scene that names them is
 * shown, and a new Show replaces the scene before it.
 */
#include "engine/DrawingTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "platform/graphics/Offscreen.h"

namespace engine {
namespace {

const std::string Disc = "width='100' height='100'><circle cx='50' cy='50' r='50' fill='#fff'/>";
/// Red in the top left of a sheet that is otherwise empty.
const std::string Corner = "width='100' height='100'><rect x='10' y='10' width='30' height='30' fill='#f00'/>";
/// Blue with a green frame eight wide.
const std::string Framed =
    "width='40' height='40' data-slice='8 8 8 8'><rect width='40' height='40' fill='#0f0'/>"
    "<rect x='8' y='8' width='24' height='24' fill='#00f'/>";
/// Red on the left, blue on the right.
const std::string Halves =
    "width='40' height='40'><rect width='40' height='40' fill='#00f'/><rect width='20' height='40' fill='#f00'/>";

/// Notes what the renderer asks of a device.
struct Recorder final : platform::GraphicsDevice {
    // The count of textures falls again in DestroyTexture, while lastId only grows, so an id is
    // not handed out twice.
    platform::TextureId CreateTexture(int, int) override { return ++textures, ++lastId; }
    void Upload(platform::TextureId, int, int, const Bitmap& pixels) override { uploads.push_back(pixels.width); }
    void DestroyTexture(platform::TextureId) override { --textures; }
    // Overwritten by each call, so quads describes the last list alone, at four vertices to a
    // quad.
    void Draw(const platform::DrawList& list) override { quads = list.vertices.size() / 4; }
    Bitmap Capture(const platform::DrawList& list) override { return {list.width, list.height}; }

    platform::TextureId lastId = 0;
    int textures = 0;
    size_t quads = 0;
    std::vector<int> uploads;
};

class RenderTest : public DrawingTest {
protected:
    // Reads the material back from the image, so that later settings reach the one in use. The
    // shader must be known: Create returns null for an unknown one, and the material is
    // dereferenced here.
    Material& Give(std::string_view node, std::string_view shader) {
        Get<Image>(node).SetMaterial(Material::Create(shader));
        return *Get<Image>(node).GetMaterial();
    }

    // Only observes, as _recorded owns the recorder. It must be declared first, because members
    // are initialised in this order and _recorded takes the pointer.
    Recorder* _recorder = new Recorder;
    Renderer _recorded{std::unique_ptr<Recorder>(_recorder)};
};

TEST_F(RenderTest, NestedCanvasesShareOneOrder) {
    Show(R"(<Node name='A'><Canvas sortingLayer='Dialogs' order='5'/>
              <Image name='Red' size='120' color='#FF0000'/>
              <Image name='Behind' size='160' color='#0000FF'><Canvas order='-1'/></Image>
              <Image name='Above' size='40' color='#FFFFFF'><Canvas order='9'/></Image>
            </Node>
            <Image name='Between' size='80' color='#00FF00'><Canvas sortingLayer='Dialogs' order='7'/></Image>
            <Image name='LowLayer' size='180' color='#808080'><Canvas sortingLayer='Location' order='99'/></Image>)");
    // The squares share a centre, so moving right leaves them one by one, at 20, 40, 60, 80 and
    // 90. Green lies outside A, yet its order 7 puts it between red at 5 and white at 9.
    ExpectColors(
        {{{0, 0}, White}, {{30, 0}, Green}, {{50, 0}, Red}, {{70, 0}, Blue}, {{85, 0}, 0x808080}, {{95, 0}, Black}});
}

TEST_F(RenderTest, AlphaMultipliesDownAndAdditiveAdds) {
    Show(R"(<Image name='Ground' size='200 100' pos='0 -50' color='#0000FF'/>
            <Node name='Group'><CanvasGroup alpha='0.5'/><Image name='Half' size='50 200' pos='-50 0' color='#FF000080'/></Node>
            <Image name='Glow' size='50 200' pos='50 0' color='#FF0000' additive='true'/>)");
    // Half alpha in the colour times half in the group leaves a quarter: red 0x40, with the blue
    // below weakened to 0xbf. The additive glow takes nothing from the blue.
    ExpectColors({{{-50, 50}, 0x400000}, {{-50, -50}, 0x4000bf}, {{50, -50}, 0xff00ff}});
}

TEST_F(RenderTest, SpritesLieWhereTheyWereDrawnAtEveryMipmapLevel) {
    Bake({{"corner", Corner}, {"framed", Framed}, {"halves", Halves}});
    // At size 200 the corner sprite is doubled, so its red covers -80 to -20 across and 20 to 80
    // up. The framed one keeps its border of eight; plain stretching would make it 40 wide and
    // turn {-70, 0} green. Tiles 40 wide start at the left edge, -70, and the last is cut off at
    // 70.
    const std::pair<std::string, std::vector<Probe>> cases[] = {
        {"sprite='Test/corner' size='200'",
         {{{-50, 50}, Red}, {{-70, 70}, Red}, {{-10, 50}, Black}, {{-50, -50}, Black}}},
        {"sprite='Test/corner' size='200' mirror='true'", {{{50, 50}, Red}, {{-50, 50}, Black}}},
        {"sprite='Test/framed' size='200 120'",
         {{{-98, 0}, Green}, {{-70, 0}, Blue}, {{0, 57}, Green}, {{0, 40}, Blue}}},
        {"sprite='Test/halves' size='140 200' tiled='true'",
         {{{-60, 0}, Red}, {{-40, 0}, Blue}, {{60, 0}, Red}, {{80, 0}, Black}}},
        {"sprite='Test/halves' size='200 80' keepAspect='true'", {{{-30, 0}, Red}, {{30, 0}, Blue}, {{60, 0}, Black}}},
    };
    for (const auto& [attributes, probes] : cases) {
        SCOPED_TRACE(attributes);
        Show("<Image name='I' " + attributes + "/>");
        for (const float scale : {1.f, 0.5f, 0.25f}) ExpectColors(probes, scale);
    }
}

TEST_F(RenderTest, FillsGrowFromTheirSide) {
    const Vec2 quarters[] = {{40, 60}, {40, -60}, {-40, -60}, {-40, 60}};  // Clockwise from the top right.
    // Each character stands for the quarter with that index, # meaning filled. A clockwise fill
    // starts at the top, and 0.05 of it covers 18 degrees, short of the first probe at about 34.
    const std::tuple<std::string, float, std::string> cases[] = {
        {"Left", 0.5f, "..##"},          {"Right", 0.5f, "##.."},      {"Bottom", 0.5f, ".##."},
        {"Top", 0.5f, "#..#"},           {"Clockwise", 0.25f, "#..."}, {"Clockwise", 0.75f, "###."},
        {"Anticlockwise", 0.5f, "..##"}, {"Clockwise", 0.05f, "...."}, {"Left", 0, "...."}};
    for (const auto& [method, fill, shown] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", method, fill));
        Show("<Image name='I' size='200' fillMethod='" + method + "'/>");
        // Drawn in full first, so that the new amount has to reach an image that was already on
        // show.
        ExpectColors({{quarters[0], White}});
        Get<Image>("I").SetFillAmount(fill);
        for (int i = 0; i < 4; ++i) ExpectColors({{quarters[i], shown[i] == '#' ? White : Black}});
    }
}

TEST_F(RenderTest, MasksClipNestAndEnd) {
    Bake({{"disc", Disc}});
    // The rotated square of 120 reaches about 85 along the axes, so {48, 48} is black because of
    // the image and {55, 0} because of the mask. The nested discs, centred on -25 and 25, share
    // only the part between them, which shows red; AfterInner is clipped by Outer alone and
    // AfterBoth by neither. A hole follows its sprite and rotation: {45, 45} is 64 from the
    // centre, outside a disc of radius 50.
    const std::pair<std::string, std::vector<Probe>> cases[] = {
        {"<Node name='M' size='100'><RectMask/><Image name='I' size='120' rotation='45'/></Node>",
         {{{45, 0}, White}, {{55, 0}, Black}, {{48, 48}, Black}}},
        {"<Node name='M' size='100'><RectMask inset='0 30 0 0'/><Image name='I' size='120'/></Node>",
         {{{0, 15}, White}, {{0, 25}, Black}, {{0, -45}, White}}},
        {R"(<Image name='Outer' sprite='Test/disc' pos='-25 0' color='#0000FF'><Mask/>
              <Image name='Inner' sprite='Test/disc' pos='50 0'><Mask showImage='false'/>
                <Image name='I' size='400' color='#FF0000'/>
              </Image>
              <Image name='AfterInner' size='400 10' pos='0 -30' color='#00FF00'/>
            </Image>
            <Image name='AfterBoth' size='20' pos='80 80'/>)",
         {{{0, 0}, Red},
          {{-50, 0}, Blue},
          {{50, 0}, Black},
          {{20, 45}, Black},
          {{-50, -30}, Green},
          {{-72, -30}, Black},
          {{80, 80}, White}}},
        {"<Image name='Dim' size='200' color='#FF0000'><CutOut hole='@Hole'/><Image name='Hole' "
         "sprite='Test/disc'/></Image>",
         {{{0, 0}, Black}, {{45, 45}, Red}, {{90, 0}, Red}}},
        {"<Image name='Dim' size='200' color='#FF0000'><CutOut hole='@Hole'/><Image name='Hole' size='100' "
         "rotation='45'/></Image>",
         {{{0, 60}, Black}, {{45, 45}, Red}}},
        {R"(<Image name='M' sprite='Test/disc'><Mask showImage='false'/>
              <Image name='Dim' size='200' color='#FF0000'><CutOut hole='@Hole'/><Image name='Hole' size='20'/></Image>
            </Image>)",
         {{{0, 0}, Black}, {{30, 0}, Red}, {{45, 45}, Black}}},
    };
    for (const auto& [nodes, probes] : cases) {
        SCOPED_TRACE(nodes);
        Show(nodes);
        ExpectColors(probes);
    }
}

TEST_F(RenderTest, MaterialsGreyMaskAndSubtract) {
    Bake({{"corner", Corner}});
    EXPECT_EQ(Material::Create("Custom/Unknown"), nullptr);

    Show(
        "<Image name='A' size='100' pos='-50 0' color='#FF0000'/><Image name='B' size='100' pos='50 0' "
        "color='#FF0000'/>");
    Give("A", "Custom/GrayScaleShader").SetFloat("_EffectAmount", 1);
    // The grey is the luminance of pure red, 0.299 of 255 or 76, which is 0x4c. B stays red, so a
    // material acts on its own image alone.
    ExpectColors({{{-50, 0}, 0x4c4c4c}, {{50, 0}, Red}});

    Show("<Image name='I' size='200'/>");
    Material& subtracting = Give("I", "Custom/SubtractingTransparency");
    subtracting.SetTexture("_AlphaTex", Sprite::Load("Test/corner"));
    subtracting.SetFloat("_Mixing", 1);
    // What the corner sprite paints, -80 to -20 across and 20 to 80 up at this size, is cut out of
    // the white.
    ExpectColors({{{-50, 50}, Black}, {{10, -10}, White}, {{-90, 90}, White}});

    // The probe at {45, 45} tells the shapes apart: it is inside the square of 100 but beyond the
    // circle of radius 50.
    for (const auto& [shader, corner] : {std::pair("ShaderMask/SimpleMask", Green), {"ShaderMask/CircleMask", Black}}) {
        Show("<Image name='Shape' size='100'/><Image name='Masked' size='200' color='#00FF00'/>");
        Material &shape = Give("Shape", shader), &masked = Give("Masked", "ShaderMask/Masked");
        for (Material* material : {&shape, &masked}) material->SetFloat("_StencilMask", 2);
        shape.SetFloat("_ColorMask", 0);
        masked.SetFloat("_StencilComp", 3);
        ExpectColors({{{0, 40}, Green}, {{45, 45}, corner}, {{70, 0}, Black}});
    }
}

TEST_F(RenderTest, ACameraKeepsABlurredPictureOfItsSubjectAsItWas) {
    Show(R"(<Camera subject='@Farm' blur='10'/>
            <Image name='Farm' size='100 200' pos='50 0'/>
            <Image name='Other' size='200 40' color='#FF0000'/>
            <RawImage name='Photo'/>)");
    Camera& camera = *_root->Get<Camera>();
    // This is half the height, so 200 units fill 200 pixels and Photo, at its native size, covers
    // the world one to one.
    camera.SetOrthographicSize(100);
    camera.SetBlurEnabled(true);
    Get<RawImage>("Photo").SetTexture(camera.Render({200, 200}));
    Get<RawImage>("Photo").SetNativeSize();
    // The picture is already taken, so losing the subject must not change it.
    _root->Find("Farm")->DestroyNow();
    _engine.Frame(0);

    // The left is black although Other's red lies there: Photo covers it, and the camera drew only
    // its subject.
    ExpectColors({{{-80, 0}, Black}, {{80, 0}, White}});
    const Bitmap picture = _renderer.Capture({200, 200});
    // Farm's edge was at x = 0, so without blur this point would be plain black.
    EXPECT_THAT(ColorAt(picture, {-8, 0}) & 255, testing::AllOf(testing::Gt(30), testing::Lt(110)));
}

TEST_F(RenderTest, APolylineFollowsItsPoints) {
    Show("<Polyline name='Rope' width='10' points='-80 0, 0 0, 60 60' color='#00FF00'/>");
    // Half the width is 5, so a point 3 beside the line is covered and one 8 beside it is not.
    ExpectColors({{{-40, 3}, Green}, {{30, 30}, Green}, {{-40, 8}, Black}, {{40, 0}, Black}});
}

TEST_F(RenderTest, TheScreenIsLetterboxedInAWindowOfOtherProportions) {
    EXPECT_EQ(Renderer::Letterbox({300, 100}), (Rect{{100, 0}, {200, 100}}));
    EXPECT_EQ(Renderer::WindowToWorld({100, 0}, {300, 100}), Vec2(-100, 100));
    // The square starts at y = 100 in this window and has two world units to a pixel: 75 * 2 - 100
    // = 50 across and 100 - 75 * 2 = -50 up.
    EXPECT_EQ(Renderer::WindowToWorld({75, 175}, {100, 300}), Vec2(50, -50));

    const auto device = platform::MakeOffscreenDevice();
    ASSERT_TRUE(device);
    // Only the letterbox is cleared to white, and the bars beside it come out opaque black.
    const Bitmap window = device->Capture({3, 1, Renderer::Letterbox({3, 1}), Color::Hex(White)});
    EXPECT_THAT(window.pixels, testing::ElementsAre(0xff000000, 0xffffffff, 0xff000000));
}

TEST_F(RenderTest, SpritesTextsAndClippedCellsAreOneDrawCall) {
    Bake({{"disc", Disc}});
    std::string cells;
    for (int i = 0; i < 10; ++i) {
        cells += fmt::format(
            "<Image name='Cell{}' sprite='Test/disc'><RectMask/><Text name='T' style='title' text='{}'/></Image>", i,
            i);
    }
    Show(cells);
    _recorded.Draw({200, 200});
    // Sprite, clip and text take turns ten times, so whatever forced a split between them would
    // push the count well above one.
    EXPECT_EQ(_recorded.DrawCalls(), 1);
}

TEST_F(RenderTest, WhatCannotBeSeenIsNeitherLoadedNorDrawn) {
    Bake({{"disc", Disc}});
    // Outside begins at 101, just past the edge of the world at 100. Covered is hidden because
    // Cover comes after it and spans the whole world.
    Show(R"(<Image name='Covered' sprite='Test/disc'/>
            <Image name='Cover' size='200'/>
            <Image name='Outside' sprite='Test/disc' pos='151 0'/>
            <Image name='Flat' sprite='Test/disc' scale='0'/>
            <Image name='Clear' sprite='Test/disc' alpha='0'/>)");
    _recorded.Draw({200, 200});
    EXPECT_EQ(_recorder->quads, 1u);
    EXPECT_EQ(_recorder->uploads.size(), 1u);
}

TEST_F(RenderTest, ALargePictureLoadsOnceAtTheSizeShownAndGoesWhenUnused) {
    Bake({{"field", "width='2400' height='200'><rect width='2400' height='200'/>"}});
    Show("<Image name='Field' sprite='Test/field'/>");
    // A hundred pixels for 200 units is half scale, so a width of 2400 loads as 1200. Unloading
    // after each frame must spare what that frame used.
    for (int frame = 0; frame < 3; ++frame) {
        _recorded.Draw({100, 100});
        Resources::UnloadUnused();
    }
    EXPECT_THAT(_recorder->uploads, testing::ElementsAre(1200));

    Show("");
    // An empty frame comes before the unloading, so the latest frame no longer uses the picture.
    _recorded.Draw({100, 100});
    Resources::UnloadUnused();
    EXPECT_EQ(_recorder->textures, 0);
}

TEST_F(RenderTest, FullPagesAreReusedWithoutReloadingEveryFrame) {
    struct Square final : Picture {
        Square() { width = height = 300; }
        Bitmap Pixels(int) const override { return {width, height}; }
    };
    TextureCache cache(*_recorder);
    const std::vector<Square> squares(100);
    for (const Square& square : squares) {
        // Each square gets a frame of its own, so earlier ones are out of use when the page fills
        // up, and their room can be taken instead of a second page.
        cache.BeginFrame(0.5f);
        cache.Find(square, 0);
    }
    EXPECT_EQ(_recorder->textures, 1);

    // More than one page holds.
    for (int frame = 0; frame < 4; ++frame) {
        // Cleared in every round, so the check sees the last frame alone, by which time all 40
        // squares must have found a lasting place.
        _recorder->uploads.clear();
        cache.BeginFrame(0.5f);
        for (int i = 0; i < 40; ++i) cache.Find(squares[i], 0);
    }
    EXPECT_THAT(_recorder->uploads, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
