#pragma once

#include "services/purchases/IPurchaser.h"

namespace services {

class PurchasesManager;

/// Pays with watched ads. Each attempt shows one, and fails until enough have been watched.
class AdvertisingPurchaser final : public IPurchaser {
public:
    explicit AdvertisingPurchaser(PurchasesManager& manager) : _manager(manager) {}

    TypePurchaser GetTypePurchaser() const override { return TypePurchaser::Advertising; }
    void OnUpdate() override {}
    bool IsInitialized() const override { return true; }
    void BuyProduct(const std::string& sku) override;

private:
    void OnClosedAd(const std::string& sku, bool wasWatched);

    PurchasesManager& _manager;
};

}  // namespace services
