/*
 * Sells from the catalogue: Buy puts the question on a StoreSheet, and Settle turns the choice
 * into a receipt or an empty answer. Refusals go through Settle as well, so they take the same
 * delay.
 */
#include "platform/local/LocalStore.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/scene/Prefab.h"
#include "platform/Platform.h"
#include "platform/local/StoreSheet.h"

namespace platform {

using namespace engine;

const Store::Product* LocalStore::Find(std::string_view sku) const {
    const auto found = std::ranges::find(_catalogue, sku, &Product::sku);
    // The pointer leads into the catalogue and holds only until the next Connect.
    return found == _catalogue.end() ? nullptr : &*found;
}

std::string LocalStore::PriceLabel(std::string_view sku) const {
    const Product* product = Find(sku);
    return product ? fmt::format("${:.2f}", product->priceInDollars) : "";
}

void LocalStore::Buy(std::string_view sku, Answer onAnswer) {
    const Product* product = Find(sku);
    auto* sheet = product && IsReady() ? Prefab("Prefabs/System/StoreSheet").Instantiate<StoreSheet>() : nullptr;
    // Reached for an unknown product, a store that is down or a sheet that could not be made.
    if (!sheet) return Settle(std::nullopt, onAnswer);

    sheet->Ask(product->title, PriceLabel(sku),
               {this, [this, price = product->priceInDollars, onAnswer](bool isConfirmed) {
                    // The price was copied, since the catalogue may be replaced while the sheet is
                    // open.
                    Settle(isConfirmed ? std::optional(price) : std::nullopt, onAnswer);
                }});
}

void LocalStore::Settle(std::optional<float> paid, const Answer& onAnswer) {
    DelayedCall(this, condition.delay, [this, paid, onAnswer] {
        // The store may have gone down since the sheet was opened.
        if (!paid || !IsReady()) return onAnswer(std::nullopt);
        onAnswer(Receipt{*paid, "USD", fmt::format("local-{}", Platform::Current().clock->TrustedNow() - UnixEpoch)});
    }).Unscaled();
}

}  // namespace platform
