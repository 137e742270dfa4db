#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Graphic.h"
#include "frame/Vocabulary.h"

namespace ui {

/// Gives a graphic a stencil material, filled in anew each time the component is enabled.
/// Fields: `graphic` (the node's own when absent), `maskLayer` (the stencil value), `colorMask` (15 draws, 0 does not).
class ShaderMask : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void Validate();
    virtual void Refresh();

protected:
    explicit ShaderMask(std::string_view shader) : _shader(shader) {}

    std::shared_ptr<Material> _material;

private:
    std::string_view _shader;
    Ref<Graphic> _graphic;
    int _maskLayer = 0;
    float _colorMask = 15;
};

/// Writes its stencil value wherever its image is drawn.
class ImageSimpleMask final : public ShaderMask {
public:
    ImageSimpleMask() : ShaderMask("ShaderMask/SimpleMask") {}
};

/// Writes its stencil value wherever its text is drawn.
class TextSimpleMask final : public ShaderMask {
public:
    TextSimpleMask() : ShaderMask("ShaderMask/SimpleMask") {}
};

/// Writes its stencil value within an ellipse. Fields: `radius` and `radiusScale` ("x y"), `antialiasThreshold`.
class ImageCircleMask final : public ShaderMask {
public:
    ImageCircleMask() : ShaderMask("ShaderMask/CircleMask") {}

    void Describe(Fields& fields) override;
    void Refresh() override;

private:
    Vec2 _radius{1, 1}, _scale{1, 1};
    float _antialiasThreshold = 0.96f;
};

/// Is drawn only where the stencil test against its value passes. Field: `compareFunction`.
class ImageMasked final : public ShaderMask {
public:
    enum class Compare { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

    ImageMasked() : ShaderMask("ShaderMask/Masked") {}

    void Describe(Fields& fields) override;
    void Refresh() override;

private:
    Compare _compareFunction = Compare::Disabled;
};

}  // namespace ui
