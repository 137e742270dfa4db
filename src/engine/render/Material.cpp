/*
 * Maps a fixed set of shader names and their properties onto the renderer's programs and stencil
 * settings. Create picks the shader, the setters store values by name, and Apply reads them anew
 * for each drawable. CollectDrawables calls Apply after setting the colour and the masks' stencil,
 * which the mask shaders here then replace.
 */
#include "engine/render/Material.h"

#include "engine/render/Drawable.h"
#include "engine/render/SpriteData.h"

namespace engine {

using platform::Program;
using platform::StencilTest;
using platform::StencilWrite;

namespace {

/// In the order of `Material::Shader`.
const std::string ShaderNames[] = {"Custom/GrayScaleShader", "Custom/SubtractingTransparency", "ShaderMask/SimpleMask",
                                   "ShaderMask/CircleMask", "ShaderMask/Masked"};

/// Any other property starts at 0.
constexpr std::pair<std::string_view, float> Defaults[] = {
    {"_EffectAmount", 1},          {"_ColorMask", 15}, {"_RadiusX", 1}, {"_RadiusY", 1}, {"_ScaleX", 1}, {"_ScaleY", 1},
    {"_AntialiasThreshold", 0.96f}};

/// A sprite with the empty margins that baking trimmed off, so that it can be looked up anywhere in its rectangle.
class Untrimmed final : public Picture {
public:
    explicit Untrimmed(const SpriteData& sprite) : _sprite(sprite) {
        // Pixels per unit of the sprite. If 80 pixels cover 10 to 50 of a sprite 60 wide, the
        // density is 2, the left margin 20 pixels and the full width 120.
        const Vec2 density = Vec2(sprite.width, sprite.height) / sprite.content.Size();
        _left = int(std::round(sprite.content.min.x * density.x));
        // Sprites measure up from the bottom and bitmaps down from the top, so the top margin is
        // what lies above the content.
        _top = int(std::round((sprite.size.y - sprite.content.max.y) * density.y));
        // Never less than margin plus picture, so that the paste in Pixels fits.
        width = std::max(_left + sprite.width, int(std::round(sprite.size.x * density.x)));
        height = std::max(_top + sprite.height, int(std::round(sprite.size.y * density.y)));
    }

    Bitmap Pixels(int) const override {
        Bitmap whole(width, height);
        whole.Paste(_sprite.Pixels(0), _left, _top);
        return whole;
    }

private:
    // Held by reference, so the sprite's data must outlive this picture and whatever shares it.
    const SpriteData& _sprite;
    int _left, _top;
};

}  // namespace

std::shared_ptr<Material> Material::Create(std::string_view shader) {
    const auto found = std::ranges::find(ShaderNames, shader);
    if (found == std::end(ShaderNames)) return nullptr;
    // The place in the table is the enum's value. The material is constructed here and moved in,
    // because make_shared cannot reach the private constructor.
    return std::make_shared<Material>(Material(Shader(found - ShaderNames)));
}

const std::string& Material::ShaderName() const {
    return ShaderNames[size_t(_shader)];
}

void Material::SetFloat(std::string_view property, float value) {
    _floats.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    // A value that was set wins over the table: unset, "_RadiusX" gives 1 and "_Mixing" gives 0.
    if (const auto set = _floats.find(property); set != _floats.end()) return set->second;
    for (const auto& [name, value] : Defaults) {
        if (name == property) return value;
    }
    return 0;
}

void Material::SetTexture(std::string_view property, Sprite sprite) {
    if (property == "_AlphaTex") _alphaPicture = sprite ? std::make_shared<Untrimmed>(sprite.Data()) : nullptr;
}

void Material::Apply(Drawable& drawable) const {
    const auto useStencil = [&](StencilTest test, StencilWrite write) {
        // Both numbers must fit in a byte. StencilWriter counts from 64 upwards for masks, so a
        // "_StencilMask" below that stays clear of them.
        drawable.stencil = {test, write, uint8_t(GetFloat("_StencilMask")), uint8_t(GetFloat("_ColorMask"))};
    };
    drawable.color = drawable.color * MainColor;
    switch (_shader) {
        case Shader::GreyScale:
            drawable.program = Program::Grey;
            drawable.amount = Clamp01(GetFloat("_EffectAmount"));
            break;
        case Shader::SubtractingTransparency:
            // Without an alpha picture the graphic is drawn the plain way.
            if (!_alphaPicture) break;
            drawable.program = Program::Subtract;
            drawable.amount = GetFloat("_Mixing");
            drawable.alphaPicture = _alphaPicture;
            break;
        case Shader::SimpleMask:
            drawable.program = Program::Shape;
            // As it writes to the stencil, CollectDrawables retains this drawable even when a
            // later one covers the view.
            useStencil(StencilTest::Always, StencilWrite::Replace);
            break;
        case Shader::CircleMask:
            drawable.program = Program::Circle;
            drawable.amount = GetFloat("_AntialiasThreshold");
            drawable.radii = {GetFloat("_RadiusX") * GetFloat("_ScaleX"), GetFloat("_RadiusY") * GetFloat("_ScaleY")};
            useStencil(StencilTest::Always, StencilWrite::Replace);
            break;
        case Shader::Masked:
            // Clamped so that any number names a real test; unset, it is the first one.
            useStencil(StencilTest(std::clamp(int(GetFloat("_StencilComp")), 0, int(StencilTest::Always))),
                       StencilWrite::Keep);
            break;
    }
}

}  // namespace engine
