/*
 * Shows the ads watched against an offer's price in ads, and buys the offer through the purchases
 * manager. `Init` has to come first, as it stores the offer whose SKU the other methods use.
 */
#include "ui/buttons/BuyAdvertisingButton.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "services/purchases/AdvertisingPurchaserHelper.h"
#include "services/purchases/PurchasesManager.h"

namespace ui {

REGISTER_COMPONENT(BuyAdvertisingButton);

void BuyAdvertisingButton::Describe(Fields& fields) {
    DescribeButton(fields);
    fields("label", _label);
    fields("advertisingStateVisualizer", _advertisingStateVisualizer);
}

void BuyAdvertisingButton::Init(state::OfferSettings& offerSettings) {
    _offerSettings = offerSettings;
    UpdateProgress();
}

void BuyAdvertisingButton::UpdateProgress() {
    using Helper = services::AdvertisingPurchaserHelper;
    const std::string& sku = _offerSettings->Sku();
    _advertisingStateVisualizer->UpdateState();
    // Reads as watched/price, such as 2/5.
    _label->SetText(fmt::format("{}/{}", Helper::GetCurrentCountOfAdViews(sku), Helper::GetPriceInAdViews(sku)));
}

void BuyAdvertisingButton::Buy(Callback onComplete, Callback onFailed) {
    // Failure is wrapped too, because an ad short of the price ends there and the label still has
    // to be refreshed.
    frame::Root().PurchasesManager().BuyProduct(_offerSettings->Sku(), ThenUpdateProgress(onComplete),
                                                ThenUpdateProgress(onFailed));
}

Callback BuyAdvertisingButton::ThenUpdateProgress(Callback callback) {
    // The ad can outlast this button, and the caller must still hear of the result.
    return {&frame::Root(), [callback, update = Callback(this, &BuyAdvertisingButton::UpdateProgress)] {
                // The caller hears first. `update` keeps this button as its owner, apart from the
                // wrapper owned by the root.
                callback();
                update();
            }};
}

}  // namespace ui
