#pragma once

#include <deque>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Graphic.h"

namespace engine {

/// A ribbon that its node leaves behind in the world.
/// Fields: `sprite` (stretched along it, the head at its right), `width`, `time` (how long a point lasts), `emitting`,
/// and `widthOverLife`, `alphaOverLife` and `colorOverLife`, from the head to the tail.
class Trail final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { Clear(); }

    /// While it is not emitting the ribbon runs out; emitting again begins a new one.
    void SetEmitting(bool emitting);
    void Clear();

private:
    struct Point {
        Vec2 position;
        double birth;
    };

    void LateUpdate() override;
    void BuildMesh(Mesh& mesh) override;

    Sprite _sprite;
    float _width = 40;
    float _time = 0.3f;
    bool _emitting = true;
    std::vector<float> _widthOverLife{1, 0};
    TintOverLife _tint;
    /// Oldest first.
    std::deque<Point> _points;
};

}  // namespace engine
