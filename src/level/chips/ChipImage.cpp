/*
 * Fades one picture in or out and tints it, with both effects sharing one tween slot and
 * `_isEnable` holding the state asked for.
 */
#include "level/chips/ChipImage.h"

#include "engine/scene/Fields.h"

namespace level {

REGISTER_COMPONENT(ChipImage);

void ChipImage::Describe(Fields& fields) {
    fields("image", _image);
    fields("timeToSwitch", _timeToSwitch);
}

void ChipImage::SetSprite(Sprite sprite) {
    _image->SetSprite(sprite);
    _image->SetNativeSize();
}

void ChipImage::Enable(bool enable, bool smoothly, Callback onComplete) {
    // The new state is stored before the fade starts, so `IsEnable` answers for the target even
    // halfway through.
    if (std::exchange(_isEnable, enable) == enable) return;
    if (enable) GetNode().SetActive(true);
    const Callback switched(this, [this, onComplete] {
        GetNode().SetActive(_isEnable);
        onComplete();
    });
    _colorLtd.Play(TweenAlpha(*_image, enable ? 1 : 0, _timeToSwitch).Then(switched), smoothly);
}

void ChipImage::SetColor(Color color, bool smoothly) {
    // A disabled picture is tinted at zero alpha, so recolouring cannot bring it back into view.
    if (!_isEnable) color.a = 0;
    // Every move asks this of every chip, and few of them change.
    if (!_colorLtd.IsRunning() && _image->GetColor() == color) return;
    _colorLtd.Play(TweenColor(*_image, color, 0.3f), smoothly);
}

}  // namespace level
