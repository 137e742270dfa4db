#pragma once

#include <string>

namespace services {

/// Keeps count of the ads watched towards a product.
class AdvertisingPurchaserHelper {
public:
    static std::string GetFlagName(std::string_view sku);
    /// 0 for an unknown product.
    static int GetPriceInAdViews(std::string_view sku);
    static int GetCurrentCountOfAdViews(std::string_view sku);
    static void IncrementCountOfAdViews(std::string_view sku);
    static void ConsumePurchase(std::string_view sku);
    static bool IsPurchaseAccepted(std::string_view sku);
};

}  // namespace services
