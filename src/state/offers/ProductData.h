#pragma once

#include "state/offers/TypeProduct.h"

namespace state {

/// One thing that an offer gives. Unlimited hearts are counted in seconds.
struct ProductData {
    /// What is shown and granted: coins paid for with ads are a tenth of `Count`.
    int GetCount() const;
    bool operator==(const ProductData&) const = default;

    state::TypeProduct TypeProduct = state::TypeProduct::Coin;
    int Count = -1;
};

}  // namespace state
