#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A thick line through points. Fields: `width`, `sprite` (repeated along it), `points`, `worldSpace`.
class Polyline final : public Graphic {
public:
    void Describe(Fields& fields) override;

    void SetPoints(std::vector<Vec2> points);

private:
    void BuildMesh(Mesh& mesh) override;

    std::vector<Vec2> _points;
    Sprite _sprite;
    float _width = 8;
    bool _worldSpace = false;
};

}  // namespace engine
