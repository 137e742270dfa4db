/*
 * Switches a button between a coin price and a free look, testing the label and the coin for null
 * because both fields are optional.
 */
#include "ui/buttons/BuyCoinsButton.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(BuyCoinsButton);

void BuyCoinsButton::Describe(Fields& fields) {
    DescribeButton(fields);
    fields.Optional("priceLabel", _priceLabel);
    fields.Optional("coinObject", _coinObject);
}

void BuyCoinsButton::SetPrice(std::string price) {
    // Brings back the coin that `SetFree` hid.
    if (_coinObject) _coinObject->SetActive(true);
    if (_priceLabel) _priceLabel->SetText(std::move(price));
}

void BuyCoinsButton::SetFree() {
    if (_priceLabel) _priceLabel->GetNode().SetActive(false);
    if (_coinObject) _coinObject->SetActive(false);
}

}  // namespace ui
