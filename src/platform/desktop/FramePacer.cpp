#include "platform/desktop/FramePacer.h"

#include <thread>

#include "engine/Engine.h"

namespace platform {

float FramePacer::WaitForNextFrame() {
    using engine::Engine;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(Engine::TargetFrameRate, 1);
    // A late frame is not made up for, which also lets the display's own rhythm take over.
    _due = Engine::IsSkippingAhead() ? Clock::now() : std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

}  // namespace platform
