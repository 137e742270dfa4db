#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite over its node's rectangle, or plain colour without one. A sprite with slice borders is sliced. In a
/// template, a node without a size or stretch takes the sprite's size and pivot.
/// Fields: `sprite`, `tiled`, `keepAspect`, `fillMethod`, `fill`.
class Image final : public Graphic {
public:
    /// The side that a partial fill grows from; the radial ones start at the top. A sliced sprite keeps both
    /// its ends as it grows, any other is cut off.
    enum class FillMethod { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    void Describe(Fields& fields) override;

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    float FillAmount() const { return _fill; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);

private:
    void BuildMesh(Mesh& mesh) override;

    Sprite _sprite;
    FillMethod _fillMethod = FillMethod::Left;
    float _fill = 1;
    bool _tiled = false;
    bool _keepAspect = false;
};

}  // namespace engine
