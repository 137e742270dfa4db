/*
 * Puts an image on the grayscale shader at creation and writes its intensity there.
 */
#include "ui/effects/GrayscaleImage.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "frame/GameResources.h"

namespace ui {

REGISTER_COMPONENT(GrayscaleImage);

void GrayscaleImage::Describe(Fields& fields) {
    fields("image", _image);
    fields("intensity", _intensity);
}

void GrayscaleImage::UpdateIntensity() {
    const std::shared_ptr<Material> grey = frame::GameResources::GetGrayscaleMaterial();
    const std::shared_ptr<Material>& current = _image->GetMaterial();
    // A material already using that shader stays, so later calls only change the amount.
    if (!current || current->ShaderName() != grey->ShaderName()) _image->SetMaterial(grey);
    _image->GetMaterial()->SetFloat("_EffectAmount", _intensity);
}

}  // namespace ui
