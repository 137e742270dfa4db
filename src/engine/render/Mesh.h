#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    /// In the space of the graphic's node.
    Vec2 position;
    Vec2 uv;
    Color color;
};

}  // namespace engine
