#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;

/// Clips drawing and presses below it to its node's rectangle. The cheap mask: prefer it.
class RectMask final : public Component {
public:
    void ModifyDraw(DrawState& state) override;
    bool AcceptsHit(Vec2 point) const override;
};

/// Clips what lies below it to the shape of the image on its node. Field: `showImage`.
class Mask final : public Component {
public:
    void Describe(Fields& fields) override;
    void ModifyDraw(DrawState& state) override;
    bool AcceptsHit(Vec2 point) const override;
};

/// Cuts a hole into its node and all below, for drawing and for presses. Field: `hole`, an image that gives the shape
/// and is not drawn itself.
class CutOut final : public Component {
public:
    void Describe(Fields& fields) override;
    void ModifyDraw(DrawState& state) override;
    bool AcceptsHit(Vec2 point) const override;

private:
    Ref<Image> _hole;
};

}  // namespace engine
