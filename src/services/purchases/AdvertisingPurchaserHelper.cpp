/*
 * Keeps the number of ads watched for each product as an integer flag of the user, so progress
 * lasts from one attempt to the next. The purchaser increments it, tests it against the price and
 * resets it.
 */
#include "services/purchases/AdvertisingPurchaserHelper.h"

#include "frame/MainController.h"
#include "state/User.h"
#include "state/offers/OffersController.h"

namespace services {

using frame::Root;

std::string AdvertisingPurchaserHelper::GetFlagName(std::string_view sku) {
    return std::string("advertising_store_").append(sku);
}

int AdvertisingPurchaserHelper::GetPriceInAdViews(std::string_view sku) {
    const auto offer = Root().OffersController().GetOfferBySky(sku);
    // The result is cut to a whole number: a default price of 5 costs 2 views.
    return offer ? offer->DefaultPrice() / 2 : 0;
}

int AdvertisingPurchaserHelper::GetCurrentCountOfAdViews(std::string_view sku) {
    return Root().User().GetFlagInt(GetFlagName(sku));
}

void AdvertisingPurchaserHelper::IncrementCountOfAdViews(std::string_view sku) {
    Root().User().AddDeltaToFlag(GetFlagName(sku), 1);
}

void AdvertisingPurchaserHelper::ConsumePurchase(std::string_view sku) {
    // Sets the count to 0 instead of subtracting the price, so surplus views are not carried over.
    Root().User().SetFlag(GetFlagName(sku), 0);
}

bool AdvertisingPurchaserHelper::IsPurchaseAccepted(std::string_view sku) {
    return GetCurrentCountOfAdViews(sku) >= GetPriceInAdViews(sku);
}

}  // namespace services
