#pragma once

#include <chrono>
#include <vector>

#include "platform/desktop/Window.h"

namespace bench {

inline const engine::Vec2 WindowSize{540, 960};

/// What one run found. Times are milliseconds.
struct Measurement {
    double start = 0;
    /// The median, with the drawing.
    double frame = 0;
    /// Our own work, without the graphics driver's drawing.
    double ownP99 = 0, ownWorst = 0;
    double memoryMb = 0;
    int drawCalls = 0;
};

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

double Percentile(std::vector<double> values, double share);
double PeakMemoryMb();
/// Shows the frame and waits until it has really been drawn.
void Finish(platform::Window& window);

/// A bare window that draws four full-screen blended layers.
Measurement MeasureFloor(platform::Window& window, const Stopwatch& sinceLaunch);

}  // namespace bench
