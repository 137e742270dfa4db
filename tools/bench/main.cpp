/*
 * Measures the game against a bare window and prints a table or one JSON object. The windowed runs
 * come first, each in a forked child that hands its result back through shared memory. The
 * headless speed and the dealing time are then measured in this process. Finally the worst scene
 * for each figure is set against the floor or printed as it is.
 */
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bench/Scenes.h"
#include "engine/core/Enum.h"
#include "engine/core/Logger.h"

namespace {

using namespace bench;

[[noreturn]] void Fail(std::string_view reason) {
    fmt::print(stderr, "orvanta-bench: {}\n", reason);
    std::exit(EXIT_FAILURE);
}

/// Each run gets a process and a window of its own, so that its start and its memory are its own.
template <class Measure>
Measurement InOwnWindow(std::string_view name, Measure measure) {
    using Result = std::optional<Measurement>;
    // Ordinary memory is copied on fork, so the child's answer needs a shared mapping. It starts
    // as an empty optional, which is what the parent finds if the child ends early. A Measurement
    // holds plain numbers and no pointers, so it can cross between processes.
    auto* shared =
        new (mmap(nullptr, sizeof(Result), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Result;
    if (fork() == 0) {
        // Started before the window is made, so that opening it counts towards the start.
        const Stopwatch sinceLaunch;
        platform::Window window(WindowSize);
        if (!window.Problem().empty()) Fail(window.Problem());
        *shared = measure(window, sinceLaunch);
        // Leaves without destructors, exit handlers or flushing the output buffers inherited from
        // the parent.
        std::_Exit(EXIT_SUCCESS);
    }
    wait(nullptr);
    if (!*shared) Fail(fmt::format("{} could not be measured", name));
    return **shared;
}

// The widths are those of the heading in main: 14, 10, 10, 12, 14, 12 and 11 characters.
void PrintRow(std::string_view name, const Measurement& row) {
    fmt::print("{:<14}{:>10.0f}{:>10.2f}{:>12.2f}{:>14.2f}{:>12}{:>11.0f}\n", name, row.start, row.frame, row.ownP99,
               row.ownWorst, row.drawCalls, row.memoryMb);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the option parser throws only when it is set up wrongly.
int main(int argc, char** argv) {
    bool asJson = false;
    CLI::App app("Measures the game against a bare window. Each figure is the worst of three scenes.", "orvanta-bench");
    app.add_flag("--json", asJson, "Print one JSON object instead of the table");
    CLI11_PARSE(app, argc, argv);

    engine::Logger::PrintedLevel = engine::LogLevel::Error;
    // A display would hold every frame to its refresh rate.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    constexpr std::array Scenes{Scene::FullestFarm, Scene::LargestLevel, Scene::SeasonPass};

    InOwnWindow("the floor", MeasureFloor);  // Brings the driver's files into memory for all that follow.
    const Measurement floor = InOwnWindow("the floor", MeasureFloor);
    std::vector<Measurement> rows;
    rows.reserve(std::size(Scenes));
    for (const Scene scene : Scenes) {
        rows.push_back(
            InOwnWindow(engine::EnumName(scene), [scene](auto&... run) { return MeasureScene(scene, run...); }));
    }
    double speed = std::numeric_limits<double>::max();
    // The slowest scene decides, and one that could not be reached counts as 0. These runs come
    // after the last fork, so no child inherits a game that was played here.
    for (const Scene scene : Scenes) speed = std::min(speed, MeasureHeadlessSpeed(scene).value_or(0));

    // Takes a pointer to a member and finds the largest value among the scenes, so two figures may
    // come from different scenes.
    const auto worst = [&rows](auto field) { return static_cast<double>(std::ranges::max(rows, {}, field).*field); };
    struct Figure {
        std::string_view name;
        double value;
        std::string_view target;
    };
    const Figure figures[] = {{"start_ratio", worst(&Measurement::start) / floor.start, "at most 3"},
                              {"frame_ratio", worst(&Measurement::frame) / floor.frame, "at most 2.5"},
                              {"cpu_frame_p99_ms", worst(&Measurement::ownP99), "under 1"},
                              {"worst_frame_ms", worst(&Measurement::ownWorst), "at most 16"},
                              {"draw_calls", worst(&Measurement::drawCalls), "at most 40"},
                              {"extra_memory_mb", worst(&Measurement::memoryMb) - floor.memoryMb, "at most 150"},
                              {"deal_ms", MeasureDealing(), "under 2"},
                              {"sim_speed", speed, "at least 100"}};

    if (asJson) {
        // The first figure opens the object and the later ones put a comma before themselves; the
        // address tells which is first.
        for (const Figure& figure : figures)
            fmt::print("{}\"{}\":{:.4g}", &figure == figures ? '{' : ',', figure.name, figure.value);
        fmt::print("}}\n");
        return EXIT_SUCCESS;
    }
    fmt::print("{:<14}  start ms  frame ms  own p99 ms  own worst ms  draw calls  memory MB\n", "");
    PrintRow("Floor", floor);
    for (size_t i = 0; i < Scenes.size(); ++i) PrintRow(engine::EnumName(Scenes[i]), rows[i]);
    fmt::print("\n");
    // The target is text for the reader; the exit code does not depend on it.
    for (const Figure& figure : figures) fmt::print("{:<18}{:>10.2f}   {}\n", figure.name, figure.value, figure.target);
}
