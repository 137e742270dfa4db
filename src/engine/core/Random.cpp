/*
 * A SplitMix64 generator: the state advances by a constant and a scrambled copy of it is the
 * output.
 */
#include "engine/core/Random.h"

namespace engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

std::uint64_t Random::Next() {
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

float Random::Value() {
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the difference can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

}  // namespace engine
