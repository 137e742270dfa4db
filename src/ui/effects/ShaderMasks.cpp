/*
 * Draws images and texts through stencil shaders. On each enable the component first makes sure
 * that it has a material and that its graphic carries it, then writes its fields into that
 * material. Subclasses add their own values by extending Describe and Refresh.
 */
#include "ui/effects/ShaderMasks.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(ImageSimpleMask);
REGISTER_COMPONENT(TextSimpleMask);
REGISTER_COMPONENT(ImageCircleMask);
REGISTER_COMPONENT(ImageMasked);

void ShaderMask::Describe(Fields& fields) {
    fields.Optional("graphic", _graphic);
    fields("maskLayer", _maskLayer);
    fields("colorMask", _colorMask);
}

void ShaderMask::OnEnable() {
    // Refresh writes through `_material`, which Validate creates, so this order is needed.
    Validate();
    Refresh();
}

void ShaderMask::Validate() {
    // Made once and kept for later enables.
    if (!_material) _material = Material::Create(_shader);
    if (!_graphic) _graphic = GetNode().Get<Graphic>();
    if (_graphic) _graphic->SetMaterial(_material);
}

void ShaderMask::Refresh() {
    _material->SetFloat("_StencilMask", static_cast<float>(_maskLayer));
    _material->SetFloat("_ColorMask", _colorMask);
}

void ImageCircleMask::Describe(Fields& fields) {
    ShaderMask::Describe(fields);
    fields("radius", _radius);
    fields("radiusScale", _scale);
    fields("antialiasThreshold", _antialiasThreshold);
}

void ImageCircleMask::Refresh() {
    ShaderMask::Refresh();
    _material->SetFloat("_RadiusX", _radius.x);
    _material->SetFloat("_RadiusY", _radius.y);
    _material->SetFloat("_ScaleX", _scale.x);
    _material->SetFloat("_ScaleY", _scale.y);
    _material->SetFloat("_AntialiasThreshold", _antialiasThreshold);
    _material->EnableKeyword("ALPHA_CLIP");
}

void ImageMasked::Describe(Fields& fields) {
    ShaderMask::Describe(fields);
    fields("compareFunction", _compareFunction);
}

void ImageMasked::Refresh() {
    ShaderMask::Refresh();
    // The shader receives the position in the enum: Equal arrives as 3, so the entries must keep
    // their order.
    _material->SetFloat("_StencilComp", static_cast<float>(_compareFunction));
}

}  // namespace ui
