/*
 * Shows the large picture of a booster, which popping dialogs create, reveal and hide. Create
 * builds it from a template, Show and Hide fade and scale it together, and PlayActionAnimation
 * triggers its animator.
 */
#include "level/boosters/Booster.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/extensions/Animation.h"

namespace level {

REGISTER_COMPONENT(Booster);

namespace {

constexpr float TimeToPop = 0.5f;

}  // namespace

// The path is built from the name of the enum value, so renaming a value also means renaming its
// template.
Booster* Booster::Create(TypeBooster type, Node& parent) {
    return Prefab(fmt::format("Prefabs/GameBoard/Boosters/{}", EnumName(type))).Instantiate<Booster>(parent);
}

void Booster::Describe(Fields& fields) {
    fields("gameItem", _gameItem);
    fields("animator", _animator);
    fields("particleSystems", _particleSystems);
}

void Booster::SetSortingLayerAndOrder(std::string_view layer, int order) {
    _gameItem->SetSortingLayerAndOrder(layer, order);
    // Two orders lower keeps the particles behind the picture.
    for (const auto& particles : _particleSystems) particles->SetSortingLayerAndOrder(layer, order - 2);
}

void Booster::Show(float scale, Callback onComplete) {
    _gameItem->SetAlpha(1, TimeToPop, 0, {}, Ease::OutBack);
    // Both tweens last equally long, so the callback hangs on one of them and runs once.
    _gameItem->SetScale(scale, TimeToPop, 0, onComplete, Ease::OutBack);
}

void Booster::Hide(bool smoothly, Callback onComplete) {
    if (!smoothly) {
        _gameItem->SetAlpha(0);
        _gameItem->SetScale(0);
        return;
    }
    _gameItem->SetAlpha(0, TimeToPop, 0, {}, Ease::InBack);
    _gameItem->SetScale(0, TimeToPop, 0, onComplete, Ease::InBack);
}

// The slot holds on to the wait for the animation, so it must live as long as the component.
void Booster::PlayActionAnimation(Callback onComplete) {
    _animationLtd = frame::TriggerAndWait(*_animator, "action", onComplete);
}

}  // namespace level
