/*
 * Dims a tree by multiplying its recorded colours with a brightness, so repeated fades do not add
 * up. InitComponents takes the colours as they are at that moment, and until it has run a fade has
 * nothing to paint.
 */
#include "ui/effects/FadingObject.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(FadingObject);

void FadingObject::InitComponents() {
    _looks = {};
    _looks.Record(GetNode());
}

void FadingObject::Fade(float value, bool smoothly, float time, float delay) {
    // Fade(0.3) and then Fade(1) runs the second tween from 0.7 to 0.
    const float from = std::exchange(_currentFade, ConvertValue(value));
    _fadeLTD.Play(TweenValue(this, from, _currentFade, time, &FadingObject::SetFade).Delay(delay), smoothly);
}

void FadingObject::SetFade(float brightness) {
    // Alpha comes from the current colour, so other changes to transparency survive.
    const auto dim = [k = Clamp01(brightness)](Color recorded, Color now) { return (recorded * k).WithAlpha(now.a); };
    for (const auto& look : _looks.images) {
        if (look.image) look.image->SetColor(dim(look.color, look.image->GetColor()));
    }
    for (const auto& [text, color, shadow, outline] : _looks.texts) {
        if (!text) continue;
        text->SetColor(dim(color, text->GetColor()));
        text->SetShadowColor(dim(shadow, text->ShadowColor()));
        text->SetOutlineColor(dim(outline, text->OutlineColor()));
    }
}

}  // namespace ui
