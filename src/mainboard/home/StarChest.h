#pragma once

#include "engine/animation/Animator.h"
#include "ui/items/GameItem.h"

namespace mainboard {

/// The chest that the star-chest dialog opens. Fields: `animator` (with the clips "open" and "close"), `gameItem`.
class StarChest final : public Component {
public:
    void Describe(Fields& fields) override;

    ui::GameItem& GetGameItem() const { return *_gameItem; }
    /// Each drops the completion that the other still owes.
    void Open(Callback onComplete = {});
    void Close(Callback onComplete = {});

private:
    Ref<Animator> _animator;
    Ref<ui::GameItem> _gameItem;
    TweenSlot _animationLtd;
};

}  // namespace mainboard
