/*
 * Fills one row with an offer's name, sku and price, and has its button buy that sku. The offer is
 * kept because the click and the price update need it after `Init`.
 */
#include "devtools/panel/TestOfferItem.h"

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "services/purchases/PurchasesManager.h"
#include "state/offers/OfferSettings.h"

namespace devtools {

REGISTER_COMPONENT(TestOfferItem);

void TestOfferItem::Describe(Fields& fields) {
    fields("skuLabel", _skuLabel);
    fields("buyButton", _buyButton);
    fields("buyButtonLabel", _buyButtonLabel);
}

void TestOfferItem::Init(state::OfferSettings& offerSettings) {
    _offerSettings = offerSettings;
    GetNode().SetName(offerSettings.GetName());
    _skuLabel->SetText(offerSettings.Sku());
    Bind(*_buyButton, {this, [this] { frame::Root().PurchasesManager().BuyProduct(_offerSettings->Sku(), {}); }});
    offerSettings.OnInitialize.Subscribe(this, &TestOfferItem::UpdatePrice);
    // An offer initialized before this subscription may not raise the event again, so its price is
    // shown at once.
    if (offerSettings.IsInitialized()) UpdatePrice();
}

void TestOfferItem::UpdatePrice() {
    _buyButtonLabel->SetText(_offerSettings->PriceLabel());
}

}  // namespace devtools
