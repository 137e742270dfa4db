#include "platform/desktop/FramePacer.h"

#include <thread>

namespace platform {

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // A late frame is not made up for, which also lets the display's own rhythm take over.
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

}  // namespace platform
