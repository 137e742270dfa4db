/*
 * Provides the statistics of the benchmark and its baseline. The baseline draws a fixed list of
 * full-screen layers through a plain device and times each frame until the driver has finished it.
 * Its peak memory belongs to the whole process, so a run that is to be compared needs a process of
 * its own.
 */
#include "bench/Measurement.h"

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <algorithm>

#include "platform/graphics/GlDevice.h"

namespace bench {

using engine::Vec2;

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // `share` runs from 0 to 1 and the index is rounded down: the median of 120 values is at 59.5,
    // so entry 59 is taken.
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Finish(platform::Window& window) {
    window.Present();
    glFinish();
}

Measurement MeasureFloor(platform::Window& window, const Stopwatch& sinceLaunch) {
    constexpr int Layers = 4, Frames = 120;
    const glm::ivec2 size = WindowSize;
    platform::GlDevice device;
    const platform::TextureId texture = device.CreateTexture(size.x, size.y);
    device.Upload(texture, 0, 0, {size.x, size.y, 0x80406020});

    platform::DrawList list{size.x, size.y, {{}, WindowSize}};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        list.vertices.push_back({corner * 2.f - 1.f, corner, 0xffffffff, {1, 0, 0}});
    }
    for (int layer = 0; layer < Layers; ++layer) {
        list.indices.insert(list.indices.end(), {0, 1, 2, 0, 2, 3});
        list.batches.push_back({{texture}, 6});
    }

    Measurement floor{.drawCalls = Layers};
    std::vector<double> frames;
    for (int i = 0; i < Frames; ++i) {
        const Stopwatch frame;
        device.Draw(list);
        Finish(window);
        frames.push_back(frame.Milliseconds());
        // The start ends when the first frame is finished, not when it is submitted.
        if (i == 0) floor.start = sinceLaunch.Milliseconds();
    }
    floor.frame = Percentile(frames, 0.5);
    floor.memoryMb = PeakMemoryMb();
    return floor;
}

}  // namespace bench
