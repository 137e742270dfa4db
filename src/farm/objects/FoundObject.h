#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "frame/Vocabulary.h"

namespace ui {
class GameItem;
}

namespace farm {

/// A keepsake that turns up in a new building. The object-found dialog presents it.
class FoundObject final : public Component {
public:
    void Describe(Fields& fields) override;

    ui::GameItem& GameItem() const { return *_gameItem; }
    void Hide(bool smoothly, float time, Callback onComplete = {});
    void PlayActionAnimation(Callback onCompleted);

private:
    Ref<Animator> _animator;
    Ref<ui::GameItem> _gameItem;
    TweenSlot _animationLtd;
};

}  // namespace farm
