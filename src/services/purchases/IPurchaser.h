#pragma once

#include <string>

#include "frame/Vocabulary.h"

namespace services {

enum class TypePurchaser { None, Store, Advertising };

/// One way to pay. It answers each `BuyProduct` exactly once, through the purchases manager.
class IPurchaser : public Object {
public:
    virtual TypePurchaser GetTypePurchaser() const = 0;
    virtual void OnUpdate() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void BuyProduct(const std::string& sku) = 0;
};

}  // namespace services
