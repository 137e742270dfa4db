#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;

/// Clips drawing and presses below it to its node's rectangle, less `inset` (left top right bottom), so that a list
/// can be cut at the edge of a header that overlaps it without changing how it scrolls. The cheap mask: prefer it.
class RectMask final : public DrawingComponent {
public:
    void Describe(Fields& fields) override;
    void ModifyDraw(DrawState& state) override;
    bool AcceptsHit(Vec2 point) const override;

private:
    Rect LocalArea() const;

    Insets _inset;
};

/// Keeps either what is inside an image's shape or what is outside it.
class ShapeMask : public DrawingComponent {
public:
    void ModifyDraw(DrawState& state) override;

    /// Null once the image is gone.
    Image* Shape() const;
    virtual bool KeepsInside() const = 0;
    /// The next mask above, as of the last walk through the scene.
    const ShapeMask* Outer() const { return _outer; }

protected:
    Ref<Image> _shape;

private:
    const ShapeMask* _outer = nullptr;
};

/// Clips what lies below it to the shape of the image on its node. Field: `showImage`.
class Mask final : public ShapeMask {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    bool AcceptsHit(Vec2 point) const override;
    bool KeepsInside() const override { return true; }

private:
    bool _showImage = true;
};

/// Cuts a hole into its node and all below, for drawing and for presses. Field: `hole`, a white image that gives the
/// shape and is not drawn itself.
class CutOut final : public ShapeMask {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    bool AcceptsHit(Vec2 point) const override;
    bool KeepsInside() const override { return false; }
};

}  // namespace engine
