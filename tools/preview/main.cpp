// Draws a template, or a strip of frames of one of its clips, without starting the game.

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Logger.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Values.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "platform/graphics/Offscreen.h"

using namespace engine;

namespace {

constexpr float FrameTime = 1.f / 60, Margin = 24;
constexpr int WidestStrip = 2400;

struct Options {
    std::string prefab, output, clip;
    int frames = 8;
    float wait = 0, zoom = 1;
    Color background = Color::Hex(0x7cc242);
    std::optional<Vec2> size;
};

/// Shows the template in each of the poses that are to be drawn.
class Poser {
public:
    // Keeps references to the options and the engine, so both must outlive the poser. A null
    // animator means there is no clip to play and a single pose.
    Poser(const Options& options, Engine& engine, Animator* animator)
        : _options(options), _engine(engine), _animator(animator) {}

    int Count() const { return _animator ? _options.frames : 1; }

    void Pose(int index) {
        // Spreads the frames evenly from 0 to 0.999, so the last one stays short of 1. With 8
        // frames, index 1 plays at about 0.143 and index 7 at 0.999. The max avoids dividing by
        // zero when there is one frame.
        if (_animator) _animator->Play(_options.clip, float(index) / std::max(Count() - 1, 1) * 0.999f);
        // A step of zero seconds runs a frame without adding time to the pose just set.
        _engine.Frame(0);
    }

private:
    const Options& _options;
    Engine& _engine;
    Animator* _animator;
};

/// Around everything drawn in any pose; what hangs a little over the screen's edge is taken to be meant so.
Rect ContentBounds(Poser& poser) {
    std::optional<Rect> bounds;
    std::vector<Drawable> drawables;
    for (int i = 0; i < poser.Count(); ++i) {
        poser.Pose(i);
        CollectDrawables(Rect::Around({}, Vec2(1e5f)), nullptr, drawables);
        for (const Drawable& drawable : drawables) {
            // Cut to the clip rectangle, so that hidden parts of a mesh do not widen the view.
            const Rect box = (drawable.world * drawable.mesh->bounds).Intersection(drawable.clip);
            // The first box starts the union; starting from a default rectangle instead could pull
            // in space that nothing occupies.
            bounds = bounds.value_or(box).Union(box);
        }
    }
    if (!bounds) return Screen::Bounds();
    // Rounds outwards to whole units after adding the margin: a left edge at 100.4 becomes 76, a
    // right edge at 300.2 becomes 325.
    return Rect{glm::floor(bounds->min - Margin), glm::ceil(bounds->max + Margin)}.Intersection(Screen::Bounds());
}

// Every frame is captured through the same view, so the poses line up from cell to cell, filled
// row by row.
Bitmap DrawStrip(Poser& poser, const Rect& view, const Options& options) {
    Renderer renderer;
    renderer.Background = options.background;
    const Vec2 cell = glm::max(glm::round(view.Size() * options.zoom), 1.f);
    // Cells 700 wide give 2400 / 700 = 3 columns, and 8 frames then take 3 rows. A cell wider than
    // WidestStrip still gets one column, so the strip can exceed that width.
    const int width = int(cell.x), height = int(cell.y), columns = std::clamp(WidestStrip / width, 1, poser.Count());
    Bitmap strip(width * columns, height * ((poser.Count() + columns - 1) / columns));
    for (int i = 0; i < poser.Count(); ++i) {
        poser.Pose(i);
        strip.Paste(renderer.Capture(cell, view), i % columns * width, i / columns * height);
    }
    return strip;
}

void Preview(const Options& options) {
    Engine engine(options.size.value_or(Vec2(1080, 1920)));
    Node* node = Prefab(options.prefab).Instantiate();
    if (!node) return;
    // Half a second takes about 30 steps; a wait of 0 takes none.
    for (int frame = 0; static_cast<float>(frame) * FrameTime < options.wait; ++frame) engine.Frame(FrameTime);

    Animator* animator = nullptr;
    // The first animator that has the clip wins.
    for (Animator* candidate : node->GetAllInChildren<Animator>()) {
        if (!animator && candidate->HasClip(options.clip)) animator = candidate;
    }
    if (!animator && !options.clip.empty()) return Logger::Error(options.prefab + " has no clip " + options.clip);

    Poser poser(options, engine, animator);
    // Without a size given, the poses are run once to measure them and again to draw them.
    const Bitmap strip = DrawStrip(poser, options.size ? Screen::Bounds() : ContentBounds(poser), options);
    if (!platform::SavePng(strip, options.output)) Logger::Error(options.output + " cannot be written");
}

/// Takes a file's name as the shell completes it, too.
std::string ResourcePath(std::string path) {
    // Turns assets/Prefabs/Dialogs/Info.xml into Prefabs/Dialogs/Info.
    if (path.starts_with("assets/")) path.erase(0, path.find('/') + 1);
    if (path.ends_with(".xml")) path.erase(path.rfind('.'));
    return path;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the option parser throws only when it is set up wrongly.
int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws a template, or a strip of frames of one of its clips.");
    app.add_option("template", options.prefab, "Such as Prefabs/Dialogs/Info")->required()->transform(ResourcePath);
    app.add_option("output", options.output, "The PNG to write")->required();
    app.add_option("--clip", options.clip, "The clip to draw a strip of");
    // The lower limit matters: DrawStrip clamps its columns between 1 and this count.
    app.add_option("--frames", options.frames, "The frames in the strip")->check(CLI::Range(1, 120));
    app.add_option("--wait", options.wait, "Seconds to run first, for particles")->check(CLI::Range(0.0, 600.0));
    app.add_option("--zoom", options.zoom, "Pixels per unit")->check(CLI::Range(0.05, 4.0));
    // The # is optional because many shells take an unquoted one as the start of a comment.
    // Returning false makes the parser reject the option.
    const auto readColor = [&](const CLI::results_t& words) {
        return ParseValue(words[0].starts_with('#') ? words[0] : '#' + words[0], options.background);
    };
    app.add_option("--background", readColor, "RRGGBB or RRGGBBAA");
    const auto readSize = [&](const CLI::results_t& words) {
        // 1080x1920 is parsed as "1080 1920". The size is read only after parsing succeeds.
        return ParseValue(ReplaceAll(words[0], "x", " "), options.size) && options.size->x >= 1 && options.size->y >= 1;
    };
    app.add_option("--size", readSize, "WxH: show a whole screen of this size, not just the template");
    // Returns from main on a parse error or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Static, so the lambda can set it without a capture. Subscribing before Preview lets errors
    // logged during it decide the exit code.
    static bool failed = false;
    Logger::OnLine.Subscribe([](LogLevel level, std::string_view) { failed |= level == LogLevel::Error; });
    Preview(options);
    return failed ? 1 : 0;
}
