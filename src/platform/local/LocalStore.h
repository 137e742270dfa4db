#pragma once

#include "platform/services/Store.h"

namespace platform {

/// How the local store behaves.
struct StoreCondition {
    bool isDown = false;
    /// Seconds from the player's choice to the answer.
    float delay = 0.3f;
};

/// Sells at the catalogue's dollar prices after a confirmation, and charges nothing.
class LocalStore final : public Store, public engine::Object {
public:
    void Connect(std::vector<Product> catalogue) override { _catalogue = std::move(catalogue); }
    bool IsReady() const override { return !condition.isDown; }
    std::string PriceLabel(std::string_view sku) const override;
    void Buy(std::string_view sku, Answer onAnswer) override;

    StoreCondition condition;

private:
    const Product* Find(std::string_view sku) const;
    void Settle(std::optional<float> paid, const Answer& onAnswer);

    std::vector<Product> _catalogue;
};

}  // namespace platform
