/*
 * Gives the image a new material at creation, feeding it the image's sprite and, if one is set,
 * the alpha sprite.
 */
#include "ui/effects/AlphaImage.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(AlphaImage);

void AlphaImage::Describe(Fields& fields) {
    fields("image", _image);
    fields("spriteAlpha", _spriteAlpha);
}

void AlphaImage::OnCreate() {
    const std::shared_ptr<Material> material = Material::Create("Custom/SubtractingTransparency");
    _image->SetMaterial(material);
    if (_image->GetSprite()) material->SetTexture("_MainTex", _image->GetSprite());
    // Without a second sprite the new material still stays on the image, with `_Mixing` untouched.
    if (!_spriteAlpha) return;
    material->SetTexture("_AlphaTex", _spriteAlpha);
    material->SetFloat("_Mixing", 1);
}

}  // namespace ui
