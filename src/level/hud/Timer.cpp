/*
 * Writes the time it is given on a label, in the hurry colour below 10 and the default colour from
 * 10 up.
 */
#include "level/hud/Timer.h"

#include "engine/scene/Fields.h"
#include "frame/CommonFunctions.h"

namespace level {

REGISTER_COMPONENT(Timer);

void Timer::Describe(Fields& fields) {
    fields("label", _label);
    fields("hurryColor", _hurryColor);
}

void Timer::UpdateTime(float time) {
    frame::ShowTime(*_label, time, false);
    _label->SetColor(time < 10 ? _hurryColor : Color());
}

}  // namespace level
