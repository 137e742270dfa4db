/*
 * Slides the marker along its parent's x axis with an eased tween of 0.2 seconds.
 */
#include "mainboard/navigation/ScreensNavigationMarker.h"

#include "engine/scene/Fields.h"

namespace mainboard {

REGISTER_COMPONENT(ScreensNavigationMarker);

void ScreensNavigationMarker::MoveTo(float x, bool smoothly) {
    _moveLtd.Play(TweenMoveLocalX(GetNode(), x, 0.2f).Eased(Ease::OutQuart), smoothly);
}

}  // namespace mainboard
