/*
 * Maps linear progress to eased progress. Evaluate settles the ends, Linear and Step itself, then
 * derives the in, out and in-out forms from one easing-in function per family.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float BounceIn(float t) {
    // Equal to 2.75 squared, so that the arcs meet at 0: where `u` is 1, the first gives 1 -
    // 7.5625 / 7.5625.
    constexpr float Stiffness = 7.5625f;
    const auto arc = [u = 1 - t](float middle, float floor) {
        return 1 - floor - Stiffness * (u - middle / 2.75f) * (u - middle / 2.75f);
    };
    const float u = (1 - t) * 2.75f;
    if (u < 1) return arc(0, 0);
    if (u < 2) return arc(1.5f, 0.75f);
    return u < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The easing-in form of each family, in the enumeration's order.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); },
    BounceIn,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;

    // Each family has three members, in the order in, out, in-out. OutQuad is 4 past InSine, so
    // family 1, case 1, and at 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
