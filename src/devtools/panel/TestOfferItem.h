#pragma once

#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "frame/Interactable.h"

namespace state {
class OfferSettings;
}

namespace devtools {

/// A row of the developer panel that buys one offer.
class TestOfferItem final : public frame::Interactable {
public:
    void Describe(Fields& fields) override;
    void Init(state::OfferSettings& offerSettings);

private:
    void UpdatePrice();

    Ref<Text> _skuLabel;
    Ref<Button> _buyButton;
    Ref<Text> _buyButtonLabel;
    Ref<state::OfferSettings> _offerSettings;
};

}  // namespace devtools
