#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace engine {

/// A thick line through points. Fields: `width`, `sprite` (repeated along it), `points`, `worldSpace`.
class Polyline final : public Graphic {
public:
    void Describe(Fields& fields) override;

    void SetPoints(std::vector<Vec2> points);
};

}  // namespace engine
