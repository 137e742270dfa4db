/*
 * Wraps the keepsake's animator and item: Hide shrinks and fades it, at once or over time, and
 * PlayActionAnimation triggers its clip.
 */
#include "farm/objects/FoundObject.h"

#include "engine/scene/Fields.h"
#include "frame/extensions/Animation.h"
#include "ui/items/GameItem.h"

namespace farm {

REGISTER_COMPONENT(FoundObject);

void FoundObject::Describe(Fields& fields) {
    fields("animator", _animator);
    fields("gameItem", _gameItem);
}

void FoundObject::Hide(bool smoothly, float time, Callback onComplete) {
    if (smoothly) {
        _gameItem->SetScale(0.f, time, 0, {}, Ease::OutBack);
        // Both tweens take the same time; only this one carries the callback, so that it runs
        // once.
        _gameItem->SetAlpha(0, time, 0, std::move(onComplete), Ease::OutBack);
    } else {
        _gameItem->SetScale(0.f);
        _gameItem->SetAlpha(0);
        // Without a tween the callback runs before Hide returns.
        onComplete();
    }
}

void FoundObject::PlayActionAnimation(Callback onCompleted) {
    _animationLtd = frame::TriggerAndWait(*_animator, "action", std::move(onCompleted));
}

}  // namespace farm
