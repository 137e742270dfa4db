#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Covers an outline of either winding with convex polygons. Gives none when it has no area or cannot be cut.
std::vector<std::vector<Vec2>> CutIntoConvexPieces(std::vector<Vec2> outline);

}  // namespace engine
