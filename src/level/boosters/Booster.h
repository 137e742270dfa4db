#pragma once

#include <vector>

#include "level/TypeBooster.h"
#include "ui/items/GameItem.h"

namespace engine {
class Animator;
}

namespace level {

/// The large, animated picture of a booster. Fields: `gameItem`, `animator`, `particleSystems`.
class Booster final : public Component {
public:
    /// Null when it has no template.
    static Booster* Create(TypeBooster type, Node& parent);

    void Describe(Fields& fields) override;

    ui::GameItem& GetGameItem() const { return *_gameItem; }
    void SetSortingLayerAndOrder(std::string_view layer, int order);
    void Show(float scale, Callback onComplete);
    /// Calls back only when smooth.
    void Hide(bool smoothly, Callback onComplete = {});
    void PlayActionAnimation(Callback onComplete = {});

private:
    Ref<ui::GameItem> _gameItem;
    Ref<Animator> _animator;
    std::vector<Ref<ParticleSystem>> _particleSystems;
    TweenSlot _animationLtd;
};

}  // namespace level
