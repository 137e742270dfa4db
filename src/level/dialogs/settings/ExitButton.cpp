/*
 * Shows what leaving costs as a negative number, so a count of 1 reads "-1". The label and the
 * heart object are switched together, and setting the count does not make them visible.
 */
#include "level/dialogs/settings/ExitButton.h"

#include "engine/controls/Button.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"

namespace level {

REGISTER_COMPONENT(ExitButton);

void ExitButton::Describe(Fields& fields) {
    fields("button", _button);
    fields("countHertsLabel", _countHertsLabel);
    fields("heartsObject", _heartsObject);
}

void ExitButton::SetCountHearts(int count) {
    _countHertsLabel->SetText("-" + std::to_string(count));
}

void ExitButton::SetStateButton(bool withoutLosingHeart) {
    _countHertsLabel->GetNode().SetActive(!withoutLosingHeart);
    _heartsObject->SetActive(!withoutLosingHeart);
}

}  // namespace level
