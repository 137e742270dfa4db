#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "frame/Vocabulary.h"

namespace farm {

/// Where a build offer's icon must be dropped. It shows what will stand there.
class DragTarget final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPreview(Sprite sprite) { _preview->SetSprite(sprite); }
    void Show(bool smoothly) { _showLtd.Play(TweenScale(GetNode(), 1.f, 0.3f).Eased(Ease::OutBack), smoothly); }
    void Hide(bool smoothly) { _showLtd.Play(TweenScale(GetNode(), 0.f, 0.3f).Eased(Ease::InBack), smoothly); }

private:
    Ref<Image> _preview;
    TweenSlot _showLtd;
};

}  // namespace farm
