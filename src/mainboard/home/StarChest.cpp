/*
 * Plays the opening and closing clips of a chest and reports when each has ended. Both clips share
 * one slot, so the chest follows the latest call.
 */
#include "mainboard/home/StarChest.h"

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "frame/audio/SoundManager.h"
#include "frame/extensions/Animation.h"

namespace mainboard {

REGISTER_COMPONENT(StarChest);

void StarChest::Describe(Fields& fields) {
    fields("animator", _animator);
    fields("gameItem", _gameItem);
}

void StarChest::Open(Callback onComplete) {
    // The sound starts together with the clip; closing plays none.
    frame::Root().SoundManager().PlaySound("chest_collect");
    _animationLtd = frame::TriggerAndWait(*_animator, "open", std::move(onComplete));
}

void StarChest::Close(Callback onComplete) {
    _animationLtd = frame::TriggerAndWait(*_animator, "close", std::move(onComplete));
}

}  // namespace mainboard
