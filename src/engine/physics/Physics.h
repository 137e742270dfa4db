#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Not to be kept across frames.
struct Hit {
    Node* node;
    Collider* collider;
};

/// Queries in world space against the colliders of one scene layer. Each answers with every collider that the shape
/// touches on its way, the start included, in the order in which the colliders were enabled.
class Physics {
public:
    static std::vector<Hit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                       std::string_view layer);
    /// The box is upright and centred on `origin`.
    static std::vector<Hit> BoxCast(Vec2 origin, Vec2 size, Vec2 direction, float distance, std::string_view layer);
};

}  // namespace engine
