/*
 * Drives the game frame by frame on a virtual clock and feeds it pointer, key and text input.
 * Launch builds a Run with platform, renderer and engine, and each step then updates the platform
 * before it runs one engine frame. The options are kept outside the Run, so a restart finds the
 * same ads, store and reached time. Stepping, input and pictures need a Run, so Launch has to come
 * first.
 */
#include "harness/Harness.h"

#include "engine/Engine.h"
#include "engine/core/Logger.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "platform/Platform.h"
#include "platform/graphics/Offscreen.h"

namespace harness {

using engine::Input;

/// One launch of the game. The engine goes first, while the platform can still take the last save.
struct Harness::Run {
    explicit Run(const Options& options) : platform(options.device), engine(options.screen, options.seed) {
        platform.clock = std::make_unique<platform::VirtualClock>(options.startTime);
        engine::Scene::Load("Loader");
    }

    platform::Platform platform;
    engine::Renderer renderer;
    engine::Engine engine;
};

Harness::Harness() {
    platform::OnActivity.Subscribe(this, [this](const platform::Activity& event) { _events.push_back(event); });
    engine::Logger::OnLine.Subscribe(this, [this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) _errors.emplace_back(line);
    });
}

Harness::~Harness() {
    // Members would otherwise be destroyed with _events and _errors before _run. Quitting here
    // keeps both alive for what the shutdown reports.
    Quit();
}

void Harness::Launch(const Options& options) {
    // Comes before the assignment because it writes the reached time into _options, which would
    // overwrite the requested start time.
    Quit();
    _options = options;
    _run = std::make_unique<Run>(options);
    SetAds(options.ads);
    SetStore(options.store);
    Step();
}

void Harness::Quit() {
    // Read before the reset, since the clock belongs to the run.
    if (_run) _options.startTime = _run->platform.clock->TrustedNow();
    _run.reset();
}

void Harness::Restart(float secondsAway) {
    Quit();
    _options.startTime += std::llround(secondsAway * 1000.0);
    Launch(_options);
}

void Harness::StepAndDraw(const engine::Callback& draw) {
    _run->platform.Update(FrameTime);
    _run->engine.Frame(FrameTime, draw);
}

void Harness::Wait(float seconds) {
    for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames) Step();
}

bool Harness::WaitUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is asked once more after the last frame. The default 30 seconds allow 1800
    // frames, and a timeout of 0 still asks once.
    for (long frames = std::lround(timeout / FrameTime); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Harness::Away(float seconds) {
    engine::Engine::SetFocus(false);
    // The whole absence is one jump of the clock, with no frames in between.
    _run->platform.clock->Advance(seconds);
    engine::Engine::SetFocus(true);
    Step();
}

void Harness::SetAds(platform::AdSupply supply) {
    _options.ads = supply;
    dynamic_cast<platform::LocalAds&>(*_run->platform.ads).SetSupply(supply);
}

void Harness::SetStore(platform::StoreCondition condition) {
    _options.store = condition;
    dynamic_cast<platform::LocalStore&>(*_run->platform.store).condition = condition;
}

void Harness::Down(Vec2 point) {
    Input::PushDown(point);
    Step();
}

void Harness::Move(Vec2 point) {
    Input::PushMove(point);
    Step();
}

void Harness::Up() {
    Input::PushUp();
    Step();
    Step();  // Clicks are remembered in one frame and handled in the next.
}

void Harness::Tap(Vec2 point) {
    Down(point);
    Up();
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds) {
    Down(from);
    // At least one move, so that even a drag of no duration reaches its end. 0.25 seconds give 15
    // moves, the first a fifteenth of the way along and the last exactly at the end.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / FrameTime)));
    for (int frame = 1; frame <= frames; ++frame)
        Move(engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Up();
}

void Harness::PressKey(engine::Key key) {
    Input::PushKey(key);
    Step();
}

void Harness::Type(const std::string& text) {
    Input::PushText(text);
    Step();
}

bool Harness::Shot(const std::filesystem::path& file, float scale) {
    // Brings the layout up to date with changes made since the last frame.
    engine::Scene::RebuildLayout();
    const engine::Bitmap picture = _run->renderer.Capture(glm::round(engine::Screen::Size() * scale));
    return !picture.pixels.empty() && platform::SavePng(picture, file);
}

int Harness::DrawCalls() const {
    return _run->renderer.DrawCalls();
}

}  // namespace harness
