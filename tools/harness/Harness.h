#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/controls/Input.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalStore.h"

namespace harness {

using engine::Vec2;

struct Options {
    platform::Device device;
    Vec2 screen{1080, 1920};
    std::uint64_t seed = 1;
    platform::Timestamp startTime = platform::SystemLocalTime();
    platform::AdSupply ads = platform::AdSupply::Ready;
    platform::StoreCondition store;
};

/// Runs the real game without a display, on a virtual clock. Positions are in the world.
class Harness : public engine::Object {
public:
    static constexpr float FrameTime = 1.f / 60;

    Harness();
    ~Harness() override;

    /// Starts the game from the first scene, as a launch does.
    void Launch(const Options& options);
    /// Quits in the orderly way, so that the profile is saved.
    void Quit();
    /// Quits, lets time pass and launches again on the same data folder.
    void Restart(float secondsAway = 0);
    bool IsRunning() const { return _run != nullptr; }
    std::uint64_t Seed() const { return _options.seed; }

    virtual void Step() { StepAndDraw({}); }
    void Wait(float seconds);
    /// Asks before every frame; false when the time ran out.
    bool WaitUntil(const std::function<bool()>& condition, float timeout = 30);
    /// The focus is lost, the clocks advance, the focus comes back.
    void Away(float seconds);

    /// How the local ads and store behave from now on, restarts included.
    void SetAds(platform::AdSupply supply);
    void SetStore(platform::StoreCondition condition);

    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
    void PressKey(engine::Key key);
    void Type(const std::string& text);

    /// Draws the present frame into a PNG file.
    bool Shot(const std::filesystem::path& file, float scale = 1);
    /// Of the last shot.
    int DrawCalls() const;

    /// What was sent, played or opened since the last call.
    std::vector<platform::Activity> TakeEvents() { return std::exchange(_events, {}); }
    /// The errors that the engine has logged.
    const std::vector<std::string>& Errors() const { return _errors; }

protected:
    void StepAndDraw(const engine::Callback& draw);

private:
    struct Run;

    Options _options;
    std::unique_ptr<Run> _run;
    std::vector<platform::Activity> _events;
    std::vector<std::string> _errors;
};

}  // namespace harness
