#pragma once

#include <chrono>

namespace platform {

/// Keeps the main loop to the engine's target frame rate by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due and answers with the seconds since the last one.
    float WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}  // namespace platform
