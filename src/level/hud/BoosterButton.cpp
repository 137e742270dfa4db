/*
 * Shows what one booster button has to offer and counts down the time during which its taps are to
 * be ignored. The board's HUD hands it a count or the unlimited state, and checks `IgnoreTimeLeft`
 * before it uses the booster.
 */
#include "level/hud/BoosterButton.h"

#include "engine/controls/Button.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "ui/buttons/ButtonEventHandler.h"
#include "ui/widgets/PriceItem.h"

namespace level {

REGISTER_COMPONENT(BoosterButton);

void BoosterButton::Describe(Fields& fields) {
    DescribeButton(fields);
    fields("typeBooster", _typeBooster);
    fields("buttonEventHandler", _buttonEventHandler);
    fields("priceItem", _priceItem);
    fields("dummyToCreateBooster", _dummyToCreateBooster);
}

void BoosterButton::SetCount(int count) {
    if (count <= 0) return _priceItem->SetLabel("+");
    _priceItem->SetCount(count);
}

void BoosterButton::SetUnlimited() {
    _priceItem->SetUnlimited();
}

void BoosterButton::SetEnableInteractable(bool enable) {
    _button->SetInteractable(enable);
    _buttonEventHandler->SetEnable(enable);
}

// The countdown can end a little below zero, so test it with `<= 0`.
void BoosterButton::Update() {
    if (IgnoreTimeLeft > 0) IgnoreTimeLeft -= Time::Delta();
}

}  // namespace level
