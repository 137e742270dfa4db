#pragma once

#include <cstdint>

namespace engine {

/// The frame clock, in seconds. The engine advances it; the game reads it and may set the scale.
class Time {
public:
    static float Delta() { return _delta; }
    static float UnscaledDelta() { return _unscaledDelta; }
    /// Scaled time since the engine started.
    static double Now() { return _now; }
    static std::int64_t FrameCount() { return _frameCount; }

    /// Takes effect in the next frame.
    static inline float Scale = 1;

private:
    friend class Engine;

    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline double _now = 0;
    static inline std::int64_t _frameCount = 0;
};

}  // namespace engine
