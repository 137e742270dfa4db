#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

/// A named way of drawing, with its properties.
class Material {
public:
    /// Null for an unknown shader. There are "Custom/GrayScaleShader", "Custom/SubtractingTransparency",
    /// "ShaderMask/SimpleMask", "ShaderMask/CircleMask" and "ShaderMask/Masked".
    static std::shared_ptr<Material> Create(std::string_view shader);

    const std::string& ShaderName() const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, Sprite sprite);
    void EnableKeyword(std::string_view keyword);

    /// Multiplies whatever is drawn with it.
    Color MainColor;
};

}  // namespace engine
