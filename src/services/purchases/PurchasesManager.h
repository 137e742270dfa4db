#pragma once

#include <memory>

#include "services/purchases/IPurchaser.h"

namespace services {

/// Sells the catalogue's offers, one at a time, and grants what they hold.
class PurchasesManager : public Object {
public:
    PurchasesManager();

    void OnUpdate();
    /// Ignored, with no callback, while a purchase runs and for 0.5 s after one began. Otherwise exactly one callback
    /// runs; `onComplete` finds the products already in the profile. Let the root own one that grants anything more.
    void BuyProduct(std::string_view sku, Callback onComplete, Callback onFailed = {});
    TypePurchaser GetTypePurchaser() const { return _purchaser->GetTypePurchaser(); }
    bool PurchaseProductsIsAvailable() const { return _purchaser->IsInitialized(); }
    /// The game ships with the store as its only way to pay.
    void CheckNeedEnableAdvertisingPurchaser() {}

    // What the purchaser reports.
    void OnInitProduct(std::string_view sku, std::string_view price);
    void OnPurchaseComplete(std::string_view sku, float price, std::string_view isoCode, std::string_view transitionId,
                            bool needSendAnalytics);
    void OnPurchaseFailed(std::string_view sku);

private:
    void UpdateIgnoreTimeLeft();
    void EndPurchase(const Callback& outcome);

    std::unique_ptr<IPurchaser> _purchaser;
    Callback _onComplete, _onFailed;
    bool _buyNow = false;
    float _ignoreTimeLeft = 0;
};

}  // namespace services
