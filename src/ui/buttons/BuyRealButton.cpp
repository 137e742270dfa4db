/*
 * Fills a buy button's label with the offer's price and passes purchases to the purchases manager
 * by the offer's SKU. Init has to come first, since InitPrice and Buy both read the offer it
 * stores.
 */
#include "ui/buttons/BuyRealButton.h"

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "services/purchases/PurchasesManager.h"

namespace ui {

REGISTER_COMPONENT(BuyRealButton);

void BuyRealButton::Describe(Fields& fields) {
    DescribeButton(fields);
    fields("label", _label);
}

void BuyRealButton::Init(state::OfferSettings& offerSettings) {
    // Drops the wait on the previous offer, so a late price from it cannot trigger InitPrice.
    if (_offerSettings) _offerSettings->OnInitialize.Unsubscribe(this);
    _offerSettings = offerSettings;
    InitPrice();
}

void BuyRealButton::InitPrice() {
    if (_offerSettings->IsInitialized()) {
        _label->SetText(_offerSettings->PriceLabel());
    } else {
        _offerSettings->OnInitialize.Subscribe(this, &BuyRealButton::InitPrice);
    }
}

void BuyRealButton::Buy(Callback onComplete, Callback onFailed) {
    frame::Root().PurchasesManager().BuyProduct(_offerSettings->Sku(), onComplete, onFailed);
}

}  // namespace ui
