#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace platform {

/// The app store's purchasing.
class Store {
public:
    struct Product {
        std::string sku;
        std::string title;
        float priceInDollars = 0;
    };
    struct Receipt {
        float price = 0;
        std::string currency;
        std::string transactionId;
    };
    /// Without a receipt the purchase failed or was cancelled.
    using Answer = engine::Action<const std::optional<Receipt>&>;

    virtual ~Store() = default;

    virtual void Connect(std::vector<Product> catalogue) = 0;
    virtual bool IsReady() const = 0;
    /// In the player's currency; empty for an unknown product.
    virtual std::string PriceLabel(std::string_view sku) const = 0;
    /// Answers exactly once, and never inside the call.
    virtual void Buy(std::string_view sku, Answer onAnswer) = 0;
};

}  // namespace platform
