/*
 * Slides a body between its initial place and a hidden one below, while a second tween squeezes or
 * restores its width. `InitSliding` must come first, as both directions work through the info it
 * fills.
 */
#include "ui/widgets/SlidingPanel.h"

#include "frame/extensions/Transform.h"

namespace ui {
namespace {

constexpr float SqueezedWidth = 0.8f, SlideTime = 0.3f;

}  // namespace

void SlidingPanel::InitSliding(Node& body, float overhang) {
    _gameObjectInfo = frame::GameObjectInfo(body);
    _gameObjectInfo.SetHideDirection(frame::Direction::Down);
    _gameObjectInfo.SetLocalHidePosition(_gameObjectInfo.HideLocalPosition + overhang * frame::Direction::Down);
}

void SlidingPanel::Show(bool smoothly, Callback onComplete) {
    _isShown = true;
    Node& body = *_gameObjectInfo.GameObject;
    // Showing starts from the squeezed width even when it interrupts a hide midway.
    body.SetLocalScaleX(SqueezedWidth);
    _scaleLtd.Play(TweenScaleX(body, 1, 0.4f).Eased(Ease::OutBack), smoothly);
    _gameObjectInfo.MoveToInitLocalPosition(SlideTime, 0, Ease::OutBack, onComplete);
    // The move does not run in `_scaleLtd`, so it has to be completed separately.
    if (!smoothly) _gameObjectInfo.MoveLTD.Complete();
}

void SlidingPanel::Hide(bool smoothly, Callback onComplete) {
    _isShown = false;
    _scaleLtd.Play(TweenScaleX(*_gameObjectInfo.GameObject, SqueezedWidth, 0.2f).Eased(Ease::InBack), smoothly);
    _gameObjectInfo.MoveToHideLocalPosition(SlideTime, 0, Ease::InBack, onComplete);
    if (!smoothly) _gameObjectInfo.MoveLTD.Complete();
}

}  // namespace ui
