/*
 * Switches a recorded tree between its own look and grey. Images change their material, since the
 * shader does the greying, while texts get their colours recomputed. Going back to colour restores
 * what was recorded, so InitComponents must run while the tree still has its own look.
 */
#include "ui/effects/GrayscaleObjects.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "frame/GameResources.h"

namespace ui {

REGISTER_COMPONENT(GrayscaleObjects);

namespace {

Color Gray(Color color, float intensity) {
    // The weights add up to 1, so at intensity 1 white stays white, while pure red becomes 0.299.
    const float level = (0.299f * color.r + 0.587f * color.g + 0.114f * color.b) * intensity;
    return {level, level, level, color.a};
}

}  // namespace

void GrayscaleObjects::InitComponents() {
    _looks = {};
    _looks.Record(GetNode());
    _wasInitialized = true;
}

void GrayscaleObjects::UpdateComponent() {
    _looks.Record(GetNode());
    // Forced, because IsColor already names the wanted state and the call would otherwise return
    // before reaching the new entries.
    IsColor ? MakeColor(true) : MakeGray(true, _intensityGray);
}

void GrayscaleObjects::MakeColor(bool force) {
    if (!_wasInitialized || (IsColor && !force)) return;
    IsColor = true;
    for (const auto& look : _looks.images) {
        if (look.image) look.image->SetMaterial(look.material);
    }
    for (const auto& [text, color, shadow, outline] : _looks.texts) {
        if (!text) continue;
        text->SetColor(color);
        text->SetShadowColor(shadow);
        text->SetOutlineColor(outline);
    }
}

void GrayscaleObjects::MakeGray(bool force, float intensity) {
    if (!_wasInitialized || (!IsColor && !force)) return;
    IsColor = false;
    _intensityGray = intensity;
    for (const auto& look : _looks.images) {
        if (!look.image) continue;
        look.image->SetMaterial(frame::GameResources::GetGrayscaleMaterial());
        look.image->GetMaterial()->SetFloat("_EffectAmount", intensity);
    }
    for (const auto& look : _looks.texts) {
        if (!look.text) continue;
        Text& text = *look.text;
        text.SetColor(Gray(text.GetColor(), intensity));
        text.SetShadowColor(Gray(text.ShadowColor(), intensity));
        // At intensity 0.5 the outline keeps only 0.25 of its grey level.
        text.SetOutlineColor(Gray(text.OutlineColor(), intensity * intensity));
    }
}

}  // namespace ui
