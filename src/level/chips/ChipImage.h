#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "frame/Vocabulary.h"

namespace level {

/// One picture of a chip view, faded in and out and tinted. Fields: `image`, `timeToSwitch`.
class ChipImage final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsEnable() const { return _isEnable; }
    void SetSprite(Sprite sprite);
    /// Asking for the state it already has does nothing, and calls nothing back.
    void Enable(bool enable, bool smoothly, Callback onComplete = {});
    void SetColor(Color color, bool smoothly);

private:
    Ref<Image> _image;
    float _timeToSwitch = 0.1f;
    TweenSlot _colorLtd;
    bool _isEnable = true;
};

}  // namespace level
