/*
 * Pops a padlock in and out over a reward through one shared tween slot, so a lock cuts short a
 * running unlock and the reverse. `Init` has to come first, while the padlock has its full size,
 * because that scale is where `Lock` ends.
 */
#include "ui/items/LockRewardItem.h"

#include "engine/scene/Fields.h"
#include "ui/widgets/Motion.h"

namespace ui {

REGISTER_COMPONENT(LockRewardItem);

void LockRewardItem::Describe(Fields& fields) {
    fields("rewardItem", _rewardItem);
    fields("lockObject", _lockObject);
}

void LockRewardItem::Lock(bool smoothly, Callback onComplete) {
    IsLock = true;
    _scaleLockLtd.Play(TweenPopIn(*_lockObject, _initScaleLock).Then(onComplete), smoothly);
}

void LockRewardItem::Unlock(bool smoothly, Callback onComplete) {
    IsLock = false;
    _scaleLockLtd.Play(TweenPopOut(*_lockObject).Then(onComplete), smoothly);
}

}  // namespace ui
