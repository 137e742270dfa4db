#pragma once

#include "services/purchases/IPurchaser.h"

namespace services {

class PurchasesManager;

/// Pays with money, through the platform's store.
class StorePurchaser final : public IPurchaser {
public:
    /// Offers the catalogue to the store.
    explicit StorePurchaser(PurchasesManager& manager);

    TypePurchaser GetTypePurchaser() const override { return TypePurchaser::Store; }
    void OnUpdate() override;
    bool IsInitialized() const override;
    void BuyProduct(const std::string& sku) override;

private:
    PurchasesManager& _manager;
    bool _hasPrices = false;
};

}  // namespace services
