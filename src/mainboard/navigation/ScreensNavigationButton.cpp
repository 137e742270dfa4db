/*
 * Animates one button of the navigation bar: selecting it swaps, lifts and enlarges its icon, and
 * a change of width runs apart from that in a slot of its own.
 */
#include "mainboard/navigation/ScreensNavigationButton.h"

#include "engine/scene/Fields.h"

namespace mainboard {

REGISTER_COMPONENT(ScreensNavigationButton);

namespace {

constexpr float ChangeTime = 0.2f;

}  // namespace

void ScreensNavigationButton::Describe(Fields& fields) {
    DescribeButton(fields);
    fields("type", _type);
    fields.Optional("enableIcon", _enableIcon);
    fields("disableIcon", _disableIcon);
    fields("dummy", _dummy);
    fields("needScaleIcon", _needScaleIcon);
}

void ScreensNavigationButton::SetActive(bool active, bool smoothly) {
    if (_enableIcon) {
        _enableIcon->SetActive(active);
        _disableIcon->SetActive(!active);
    }
    // With both icons present only the selected one moves, even on deselecting, when it is already
    // hidden. With one icon, that one moves between 0 and 40.
    Node& icon = _enableIcon ? *_enableIcon : *_disableIcon;
    const Ease ease = active ? Ease::OutQuart : Ease::InQuart;
    _moveLtd.Play(TweenMoveLocalY(icon, active ? 40 : 0, ChangeTime).Eased(ease), smoothly);
    if (_needScaleIcon) _scaleLtd.Play(TweenScale(icon, active ? 1.3f : 1.f, ChangeTime).Eased(ease), smoothly);
}

void ScreensNavigationButton::SetButtonWidth(float width, bool smoothly) {
    _sizeLtd.Play(TweenSizeX(GetNode(), width, ChangeTime).Eased(Ease::OutQuart), smoothly);
}

}  // namespace mainboard
