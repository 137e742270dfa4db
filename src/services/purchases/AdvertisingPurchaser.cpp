/*
 * Runs a purchase as one rewarded ad: BuyProduct shows it and OnClosedAd counts it, then reports
 * success or failure to the manager.
 */
#include "services/purchases/AdvertisingPurchaser.h"

#include "frame/MainController.h"
#include "services/ads/AdvertisingManager.h"
#include "services/purchases/AdvertisingPurchaserHelper.h"
#include "services/purchases/PurchasesManager.h"

namespace services {

using frame::Root;

void AdvertisingPurchaser::BuyProduct(const std::string& sku) {
    AdvertisingManager& ads = Root().AdvertisingManager();
    if (!ads.IsRewardedAdReady()) return _manager.OnPurchaseFailed(sku);
    ads.ShowRewardedAd({}, "store", {this, [this, sku](bool wasWatched) { OnClosedAd(sku, wasWatched); }});
}

void AdvertisingPurchaser::OnClosedAd(const std::string& sku, bool wasWatched) {
    // Counted before the price check, so the last ad needed completes the purchase. At a price of
    // 3, the first two views report failure but stay counted.
    if (wasWatched) AdvertisingPurchaserHelper::IncrementCountOfAdViews(sku);
    if (!wasWatched || !AdvertisingPurchaserHelper::IsPurchaseAccepted(sku)) return _manager.OnPurchaseFailed(sku);
    // Reset before OnPurchaseComplete, which saves the user, so that save already holds the 0.
    AdvertisingPurchaserHelper::ConsumePurchase(sku);
    _manager.OnPurchaseComplete(sku, 0, "", "", false);
}

}  // namespace services
