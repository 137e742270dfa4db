#pragma once

#include <string>

#include "engine/text/Text.h"
#include "ui/buttons/ButtonParts.h"

namespace ui {

/// Shows a price in coins; its owner does the charging. Fields: `priceLabel`, `coinObject`.
class BuyCoinsButton final : public Component, public ButtonParts {
public:
    void Describe(Fields& fields) override;

    void SetPrice(int price) { SetPrice(std::to_string(price)); }
    /// Does not bring back a label that `SetFree` hid.
    void SetPrice(std::string price);
    void SetFree();

private:
    Ref<Text> _priceLabel;
    Ref<Node> _coinObject;
};

}  // namespace ui
