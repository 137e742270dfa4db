#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class Picture;
struct Drawable;

/// A named way of drawing, with its properties.
class Material {
public:
    /// Null for an unknown shader. There are "Custom/GrayScaleShader", "Custom/SubtractingTransparency",
    /// "ShaderMask/SimpleMask", "ShaderMask/CircleMask" and "ShaderMask/Masked".
    static std::shared_ptr<Material> Create(std::string_view shader);

    const std::string& ShaderName() const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    /// Only "_AlphaTex" has an effect: the main texture is always the graphic's own.
    void SetTexture(std::string_view property, Sprite sprite);
    /// Has no effect: the masks always leave out what is see-through.
    void EnableKeyword(std::string_view) {}

    /// Multiplies whatever is drawn with it.
    Color MainColor;

    /// Makes a graphic be drawn this way.
    void Apply(Drawable& drawable) const;

private:
    enum class Shader { GreyScale, SubtractingTransparency, SimpleMask, CircleMask, Masked };

    explicit Material(Shader shader) : _shader(shader) {}

    Shader _shader;
    std::map<std::string, float, std::less<>> _floats;
    std::shared_ptr<const Picture> _alphaPicture;
};

}  // namespace engine
