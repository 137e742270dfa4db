#pragma once

#include "engine/text/Text.h"
#include "state/offers/OfferSettings.h"
#include "ui/buttons/ButtonParts.h"

namespace ui {

/// Shows an offer's store price and buys it for money. Field: `label`.
class BuyRealButton final : public Component, public ButtonParts {
public:
    void Describe(Fields& fields) override;

    void Init(state::OfferSettings& offerSettings);
    /// Fills the label now, or when the store reports the price.
    void InitPrice();
    void Buy(Callback onComplete, Callback onFailed = {});

private:
    Ref<Text> _label;
    Ref<state::OfferSettings> _offerSettings;
};

}  // namespace ui
