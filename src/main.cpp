/*
 * Starts the desktop game: it parses the command line, claims the data folder, opens the window,
 * connects the platform and runs frames until the window closes or a signal arrives. Play builds
 * each part as a local in the order the next one needs, so they are torn down in reverse and the
 * folder lock goes last.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Window.h"
#include "platform/graphics/GlDevice.h"

namespace {

using engine::Engine;

// A signal handler may portably write only a flag of this kind, so the handler does nothing else.
// The loop reads it between frames, and everything is then destroyed normally.
volatile std::sig_atomic_t isAskedToQuit = 0;

int Refuse(std::string_view reason) {
    fmt::print(stderr, "orvanta: {}\n", reason);
    return EXIT_FAILURE;
}

void RunMainLoop(platform::Window& window, platform::Platform& platform) {
    engine::Renderer renderer(std::make_unique<platform::GlDevice>());
    Engine engine(engine::Screen::SizeFor(window.DrawableSize()), std::random_device()());
    engine::Scene::Load("Loader");

    const engine::Callback draw(&renderer, [&] {
        if (!window.IsVisible()) return;
        renderer.Draw(window.DrawableSize());
        window.Present();
    });
    platform::FramePacer pacer;
    while (!isAskedToQuit) {
        const float seconds = pacer.WaitForNextFrame();
        if (!window.PumpEvents()) break;
        platform.Update(seconds);
        // The platform is updated even without focus. Only the engine's frame is skipped, and the
        // skipped seconds are not made up later.
        if (Engine::WindowHasFocus() || Engine::RunInBackground) engine.Frame(seconds, draw);
    }
}

int Play(const std::filesystem::path& dataFolder, std::optional<engine::Vec2> windowSize) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isAskedToQuit = 1; });

    const platform::FolderLock lock(dataFolder);
    // Checked before the window is built, so a folder that cannot be claimed is reported without
    // one appearing.
    if (!lock.Problem().empty()) return Refuse(lock.Problem());
    platform::Window window(windowSize);
    if (!window.Problem().empty()) return Refuse(window.Problem());

    platform::Platform platform(platform::DescribeThisDevice(dataFolder));
    platform::ConnectToDesktop(platform);
    RunMainLoop(window, platform);
    return EXIT_SUCCESS;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the option parser throws only when it is set up wrongly.
int main(int argc, char** argv) {
    // Set before the option is added, because capture_default_str records the current value for
    // the help text.
    std::filesystem::path dataFolder = platform::DefaultDataFolder();
    std::optional<engine::Vec2> windowSize;

    CLI::App app("Orvanta: gather three equal chips, and build a farm with the stars you win.", "orvanta");
    app.set_version_flag("--version", "Orvanta " + platform::Device::GameVersion());
    app.add_option("--data-dir", dataFolder, "Where your progress is kept")->type_name("DIR")->capture_default_str();
    // 540x960 is split at the x into 540 and 960, and each must lie between 90 and 8192. Without
    // the option windowSize stays empty.
    app.add_option_function<std::array<int, 2>>(
           "--window", [&](const auto& size) { windowSize.emplace(size[0], size[1]); },
           "The window's size in pixels, such as 540x960")
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(90, 8192).description(""));
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("orvanta: {} (see --help)\n", error.what());
    });
    // The macro returns from main on a parse error, and also for --help and --version, so Play
    // runs only after a normal parse.
    CLI11_PARSE(app, argc, argv);

    return Play(dataFolder, windowSize);
}
