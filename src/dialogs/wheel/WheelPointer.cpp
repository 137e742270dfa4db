/*
 * Watches the disc's rotation on each update; when another sector comes under the pointer, it
 * knocks the flap aside, lets it swing back and plays a tick.
 */
#include "dialogs/wheel/WheelPointer.h"

#include <cmath>

#include "dialogs/wheel/Wheel.h"
#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "frame/audio/SoundManager.h"

namespace dialogs {

REGISTER_COMPONENT(WheelPointer);

namespace {

constexpr float KnockAngle = 24;
/// At full speed a tick for every peg would be a buzz.
constexpr float ShortestTickGap = 0.06f;

}  // namespace

void WheelPointer::Describe(Fields& fields) {
    fields("disc", _disc);
}

void WheelPointer::Update() {
    // Half a sector is added so that the change falls midway between two prizes: 17 degrees gives
    // 0, 19 gives 1, and 350 wraps to 8 and gives 0 again.
    const int sector =
        static_cast<int>(std::fmod(_disc->LocalRotation() + Wheel::SectorAngle / 2, 360.f) / Wheel::SectorAngle);
    if (std::exchange(_sector, sector) == sector) return;

    _swingLtd = TweenValue(&GetNode(), KnockAngle, 0, 0.25f, &Node::SetLocalRotation).Eased(Ease::OutBack);
    if (_quietLtd.IsRunning()) return;
    // The empty call is just a timer: while it runs the flap still swings, but silently.
    _quietLtd = DelayedCall(this, ShortestTickGap, [] {});
    frame::Root().SoundManager().PlaySound("wheel_tick", 0);
}

}  // namespace dialogs
