#pragma once

#include <algorithm>
#include <cstdint>

namespace state {

/// Counters stop here, far enough below the end of `int` for two of them to be added.
inline constexpr int MaxCount = 999'999'999;
/// Open-ended timers stop at ten years, so that their seconds fit an `int`.
inline constexpr double MaxSeconds = 3650.0 * 86400;

inline int ClampCount(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, MaxCount));
}

inline void AddTo(int& counter, int delta) {
    counter = ClampCount(std::int64_t{counter} + delta);
}

inline void TakeFrom(int& counter, int delta) {
    counter = ClampCount(std::int64_t{counter} - delta);
}

/// Not-a-number gives 0.
inline double ClampSeconds(double seconds, double limit = MaxSeconds) {
    return seconds > 0 ? std::min(seconds, limit) : 0;
}

inline void RunDown(double& timer, double deltaTime) {
    timer = ClampSeconds(timer - deltaTime);
}

}  // namespace state
