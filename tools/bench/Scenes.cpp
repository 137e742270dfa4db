/*
 * Plays the real game through the harness and times it. `Playing` prepares a profile and holds the
 * pointer script; `PlayingInWindow` overrides the step, so that the same script also draws and is
 * timed. A scene is opened first and played afterwards, and a failure in either gives no result.
 * The headless speed uses the plain player, while the dealing time loads a level repeatedly
 * without starting the game.
 */
#include "bench/Scenes.h"

#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "harness/Harness.h"
#include "harness/Inspection.h"
#include "harness/Profiles.h"
#include "level/GameBoard.h"
#include "level/chips/ChipObject.h"
#include "level/rules/LevelFiles.h"
#include "level_report/CarefulPlayer.h"
#include "platform/Preferences.h"
#include "platform/desktop/FramePacer.h"
#include "platform/graphics/GlDevice.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"
#include "ui/dialog/DialogsController.h"
#include "ui/dialog/Fade.h"

namespace bench {

using frame::Root;

namespace {

// Pairs compare by chip count and then by number, so of two equally full levels the later one
// wins. Levels that fail to load are passed over, and 0 comes back if none loads.
int LargestLevel() {
    std::pair<size_t, int> largest;
    level::ChipsController chips;
    for (int number = 1; number <= state::GameSettings::Instance().MaxCountLevel; ++number) {
        if (chips.LoadLevel(level::GetPathToLevel(number), {}))
            largest = std::max(largest, {chips.GetUnremovedChips().size(), number});
    }
    return largest.second;
}

/// Notes how long the driver spends drawing, which is not our work.
class TimedDevice final : public platform::GlDevice {
public:
    // `spent` is kept by reference and only added to. Its owner must outlive the device and reset
    // the sum for each frame.
    explicit TimedDevice(double& spent) : _spent(spent) {}

    void Draw(const platform::DrawList& list) override {
        const Stopwatch watch;
        GlDevice::Draw(list);
        _spent += watch.Milliseconds();
    }
    engine::Bitmap Capture(const platform::DrawList& list) override {
        const Stopwatch watch;
        engine::Bitmap picture = GlDevice::Capture(list);
        _spent += watch.Milliseconds();
        return picture;
    }

private:
    double& _spent;
};

/// The game with a late profile, in a data folder of its own.
class Playing : public harness::Harness {
public:
    // Everything is written to disk here, before Open launches the game on that folder.
    explicit Playing(int level) {
        state::ProfileData profile = harness::SeasonedProfile(level);
        harness::BuildFarm(profile, 2, 2, 99);
        for (const auto mark : {state::User::CompletedMark, state::User::ComingSoonMark}) {
            harness::SetFlag(profile, state::User::LocationFlag(2, 2, mark));
        }
        profile.timeStamp = _options.startTime;
        // The process id keeps benchmarks that run side by side out of each other's folder.
        // Players that follow one another in one process reuse the name, which the destructor has
        // cleared by then.
        _options.device.dataFolder = std::filesystem::temp_directory_path() / fmt::format("orvanta-bench-{}", getpid());
        std::filesystem::create_directories(_options.device.dataFolder);
        platform::Preferences(_options.device.DataFile("prefs.json")).SetString("profile", profile.ToJson(false));
    }
    ~Playing() override {
        // The game stops before the folder that it works in is removed.
        Quit();
        std::filesystem::remove_all(_options.device.dataFolder);
    }

    /// Until the cover starts to lift off the main board.
    bool Open() {
        Launch(_options);
        return WaitUntil([] { return Root().HasMainScene() && !Root().MainScene().GlobalFade->IsEnable(); });
    }

    bool Play(Scene scene) {
        // For the farm this wait is the whole scene; the others get two seconds before the first
        // press.
        Wait(scene == Scene::FullestFarm ? 15 : 2);
        if (scene == Scene::LargestLevel) return PlayLevel() && Errors().empty();
        if (scene == Scene::SeasonPass) return ScrollPass() && Errors().empty();
        return Errors().empty();
    }

private:
    bool Press(std::string_view name) {
        const auto control = harness::FindControl(name);
        if (control) Tap(control->point);
        return control.has_value();
    }

    bool PlayLevel() {
        // The board is fetched before the press, and the wait then watches it until it accepts
        // moves.
        const level::GameBoard& board = level::CurrentBoard();
        if (!Press("Play") || !WaitUntil([&] { return board.StateBoard == frame::StateBoard::Complete; })) return false;
        // Stops after 60 moves, or sooner when the board leaves the Complete state, as it may at
        // the end of a level.
        for (int move = 0; move < 60 && board.StateBoard == frame::StateBoard::Complete; ++move) {
            Tap(level_report::CarefulPlayer::ChooseChip(board.ChipsController)->View->GetNode().Position());
            Wait(0.4f);
        }
        return true;
    }

    bool ScrollPass() {
        if (!Press("BattlePasButton")) return false;
        Wait(2);
        // Eight drags one way and eight back. With `way` at 1 the pointer goes from y -600 to 200,
        // and with -1 from 200 to -600.
        for (const float way : {1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1}) {
            Drag({0, -400 * way - 200}, {0, 400 * way - 200}, 0.4f);
            Wait(0.6f);
        }
        // The dialog must still be there, or the drags were not scrolling it.
        return Root().DialogsController().IsHaveDialog(ui::TypeDialog::BattlePas);
    }

    harness::Options _options;
};

class PlayingInWindow final : public Playing {
public:
    PlayingInWindow(int level, platform::Window& window) : Playing(level), _window(window) {}

    // Replaces the harness's step, so every wait, tap or drag of the script that steps the game
    // passes through here. Before measuring starts it keeps the game's pace; afterwards it runs as
    // fast as it can and records.
    void Step() override {
        if (_sinceLaunch.Milliseconds() > LongestRunMs) return Playing::Step();
        // The start counts frames, so it must wait for each as the game does.
        if (!isMeasuring) _pacer.WaitForNextFrame();
        // Reset before drawing, because the device adds to it through its reference during
        // `_renderer.Draw`. The time for presenting and finishing is added after that.
        _driverTime = 0;
        const Stopwatch watch;
        StepAndDraw({this, [this] {
                         _renderer.Draw(WindowSize);
                         const Stopwatch finishing;
                         Finish(_window);
                         _driverTime += finishing.Milliseconds();
                     }});
        if (!isMeasuring) return;
        frames.push_back(watch.Milliseconds());
        // A frame of 9 ms with 7 ms in the driver leaves 2 ms of our own work.
        ownWork.push_back(frames.back() - _driverTime);
        drawCalls = std::max(drawCalls, _renderer.DrawCalls());
    }

    bool isMeasuring = false;
    std::vector<double> frames, ownWork;
    int drawCalls = 0;

private:
    /// On a slow machine the rest of a scene is played unseen, so that the whole benchmark stays short.
    static constexpr double LongestRunMs = 10'000;

    Stopwatch _sinceLaunch;
    platform::Window& _window;
    // Must stay above `_renderer`, whose device holds a reference to it.
    double _driverTime = 0;
    engine::Renderer _renderer{std::make_unique<TimedDevice>(_driverTime)};
    platform::FramePacer _pacer;
};

// The level goes into the profile. Only the level scene needs the search, which loads every level
// and is slow.
int LevelFor(Scene scene) {
    return scene == Scene::LargestLevel ? LargestLevel() : 100;
}

}  // namespace

std::optional<Measurement> MeasureScene(Scene scene, platform::Window& window, const Stopwatch& sinceLaunch) {
    const Stopwatch searching;
    const int level = LevelFor(scene);
    const double searchTime = searching.Milliseconds();

    PlayingInWindow game(level, window);
    if (!game.Open()) return std::nullopt;
    // Finding the level is the benchmark's work and not the game's. With 5000 ms since launch and
    // 800 ms of searching, the start is 4200 ms.
    const double start = sinceLaunch.Milliseconds() - searchTime;
    // Set after Open, so that the frames of the launch are paced and stay out of the figures.
    game.isMeasuring = true;
    if (!game.Play(scene)) return std::nullopt;
    // The scene itself is the later half; the way there counts for the worst frame.
    const std::vector<double> inScene(game.frames.begin() + std::ssize(game.frames) / 2, game.frames.end());
    return Measurement{start,
                       Percentile(inScene, 0.5),
                       Percentile(game.ownWork, 0.99),
                       Percentile(game.ownWork, 1),
                       PeakMemoryMb(),
                       game.drawCalls};
}

std::optional<double> MeasureHeadlessSpeed(Scene scene) {
    Playing game(LevelFor(scene));
    if (!game.Open()) return std::nullopt;
    // Taken after Open, so the launch does not count towards the speed.
    const double begun = engine::Time::Now();
    const Stopwatch watch;
    if (!game.Play(scene)) return std::nullopt;
    // Game seconds become milliseconds and are divided by real ones: 30 s of play in 150 ms gives
    // 200.
    return (engine::Time::Now() - begun) * 1000 / watch.Milliseconds();
}

double MeasureDealing() {
    const std::string path = level::GetPathToLevel(LargestLevel());
    level::ChipsController chips;
    double longest = 0;
    for (int difficulty = 0; difficulty <= state::User::GetMaxGameDifficulty(); ++difficulty) {
        std::vector<double> times;
        for (int i = 0; i < 25; ++i) {
            const Stopwatch watch;
            if (chips.LoadLevel(path, {difficulty, true})) times.push_back(watch.Milliseconds());
        }
        // The median of 25 deals evens out a chance delay; the slowest difficulty then decides.
        longest = std::max(longest, Percentile(times, 0.5));
    }
    return longest;
}

}  // namespace bench
