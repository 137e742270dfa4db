/*
 * Lets a test show nodes given as XML text, capture the rendered picture and compare colours at
 * chosen points. Pictures needed by a scene go through `Bake` before `Show` uses them, and
 * `ExpectColors` then judges the scene shown last. An error logged while the fixture lives fails
 * the test.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Logger.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "support/AssetOverlay.h"
#include "support/Process.h"

namespace engine {

/// A screen of 200 x 200 with a black background, templates given as text, and real pixels to judge by.
class DrawingTest : public testing::Test, public Object {
protected:
    static constexpr unsigned Black = 0x000000, White = 0xffffff, Red = 0xff0000, Green = 0x00ff00, Blue = 0x0000ff;

    struct Probe {
        Vec2 point;
        unsigned color;
    };

    DrawingTest() {
        Logger::OnLine.Subscribe(
            this, [](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
        _renderer.Background = Color::Hex(Black);
    }

    /// Puts the pictures through the real baker; each is named "Test/" and its key.
    void Bake(const std::map<std::string, std::string>& svgs) {
        for (const auto& [name, svg] : svgs) {
            // The text continues the opening tag, so it must start with any attributes and close
            // the bracket itself before the shapes.
            _folder.Write("Sources/Test/" + name + ".svg", "<svg xmlns='http://www.w3.org/2000/svg' " + svg + "</svg>");
        }
        support::Process baker({"env", "XDG_CACHE_HOME=" + _folder.Path().string(),
                                support::BuiltProgram("orvanta-baker"), _folder / "Sources", _folder / "Sprites"});
        ASSERT_EQ(baker.ExitCode(), 0) << baker.ErrorOutput();
    }

    /// Replaces the scene by these nodes.
    Node& Show(std::string_view nodes) {
        // Only one scene exists at a time, so references from an earlier `Show` are dead after
        // this.
        if (_root) _root->DestroyNow();
        const std::string name = fmt::format("Template{}", ++_templates);
        _folder.Write(name + ".xml", fmt::format("<Node name='Root' stretch='all'>{}</Node>", nodes));
        _root = Prefab(name).Instantiate();
        // Runs one frame without letting time pass.
        _engine.Frame(0);
        return *_root;
    }

    // Needs a scene from `Show` that contains the named node with this component.
    template <class T>
    T& Get(std::string_view name) {
        return *_root->Find(name)->Get<T>();
    }

    /// As 0xRRGGBB, at a point of the world.
    static unsigned ColorAt(const Bitmap& picture, Vec2 point) {
        // World y points up and picture rows run down, hence the sign. In a picture 400 wide, (50,
        // 50) becomes column 300, row 100. Points must lie inside the 200 x 200 area, since the
        // far edge would index one past the last pixel.
        const Vec2 pixel = (Vec2(point.x, -point.y) + 100.f) * (picture.width / 200.f);
        // Bytes in the order R, G, B, A read as 0xAABBGGRR on a little-endian machine; swapping
        // gives 0xRRGGBBAA, and the shift drops the alpha.
        return __builtin_bswap32(picture.Row(int(pixel.y))[int(pixel.x)]) >> 8;
    }

    // Probes stay in world units at any density: 2 pixels per unit captures 400 x 400 but checks
    // the same places.
    void ExpectColors(const std::vector<Probe>& probes, float pixelsPerUnit = 1) {
        const Bitmap picture = _renderer.Capture(Vec2(200 * pixelsPerUnit));
        ASSERT_FALSE(picture.pixels.empty());
        for (const auto& [point, expected] : probes) {
            const unsigned actual = ColorAt(picture, point);
            const auto near = [&](int shift) {
                // Each channel may differ by 3 out of 255, which leaves room for rounding and
                // blending.
                return std::abs(int(actual >> shift & 255) - int(expected >> shift & 255)) <= 3;
            };
            EXPECT_TRUE(near(0) && near(8) && near(16))
                << fmt::format("at ({}, {}): {:06x} instead of {:06x}", point.x, point.y, actual, expected);
        }
    }

    // Declared before the engine and so destroyed after it, which keeps the written assets in
    // place while the engine lives.
    support::AssetOverlay _folder;
    Engine _engine{{200, 200}};
    Renderer _renderer;
    Ref<Node> _root;
    int _templates = 0;
};

}  // namespace engine
