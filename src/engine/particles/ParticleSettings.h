#pragma once

#include <optional>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class Fields;

/// Values spread evenly over a life from 0 to 1, blended in between. `neutral` stands in for an empty list.
template <class T>
T OverLife(const std::vector<T>& values, float life, T neutral) {
    if (values.empty()) return neutral;
    const float place = Clamp01(life) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

struct TintOverLife {
    void Describe(Fields& fields);
    Color At(float life) const;

    std::vector<Color> colorOverLife;
    std::vector<float> alphaOverLife;
};

/// The fields of a particle system. A `Range` is written "min max", or as one number.
struct ParticleSettings {
    using Range = Vec2;
    enum class Shape { Circle, Ring, Box };

    void Describe(Fields& fields);

    /// Each particle takes one of each at random.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;

    /// Starts whenever its node is switched on.
    bool playOnEnable = true;
    bool loop = false;
    /// Starts as if it had been running for a while.
    bool prewarm = false;
    /// Particles stay behind when the node moves.
    bool worldSpace = false;
    float delay = 0;
    /// Of one cycle of emission.
    float duration = 1;

    /// Particles at the start of each cycle.
    int burst = 0;
    /// Particles per second.
    float rate = 0;
    /// One particle for every so many pixels that the node travels.
    float spacing = 0;
    int maxParticles = 300;

    Shape shape = Shape::Circle;
    /// Width and height of the area in which particles appear.
    Vec2 shapeSize;
    /// In degrees; 90 is up. Without it particles fly outwards.
    std::optional<float> direction;
    /// The width of the fan around `direction`, in degrees.
    float spread = 0;

    Range lifetime{1, 1};
    Range speed;
    /// The width in pixels; 0 is the sprite's own.
    Range startSize;
    Range startRotation;
    /// Degrees per second.
    Range spin;
    /// Turns per second about its own vertical axis, as confetti does.
    Range flutter;
    /// Pixels per second squared, downwards.
    float gravity = 0;
    /// How quickly speed dies away: 1 leaves about a third after a second.
    float drag = 0;

    /// Factors spread evenly over the life, such as "0 1 1 0".
    std::vector<float> sizeOverLife;
    TintOverLife tint{.alphaOverLife = {1, 1, 1, 0}};
};

}  // namespace engine
