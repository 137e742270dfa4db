/*
 * Connects the platform's store to the purchases manager. The constructor sends the store a
 * catalogue built from the offers, OnUpdate waits until the store is ready and passes its price
 * labels on once, and BuyProduct turns the store's receipt into a report. Purchases are possible
 * only after the prices have been passed on.
 */
#include "services/purchases/StorePurchaser.h"

#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "frame/TextManager.h"
#include "platform/Platform.h"
#include "platform/services/Store.h"
#include "services/purchases/PurchasesManager.h"
#include "state/offers/OffersController.h"

namespace services {

using frame::Root;
using platform::Store;

namespace {

constexpr int CoinsText = 1220;
constexpr int GoldSpinText = 1221;
constexpr int GoldPassText = 1222;
constexpr int UnlimitedHeartsText = 1223;

Store& AppStore() {
    // The platform must have its store in place before a StorePurchaser is built, as the
    // constructor already uses it.
    return *platform::Platform::Current().store;
}

std::string TitleOf(state::OfferSettings& offer) {
    // The offer's type decides first, and the sku is looked at only for offers that are no pack,
    // event or coins. An offer of a new kind falls through to the unlimited hearts title unless it
    // gets its own branch.
    if (const auto* pack = offer.As<state::PackOfferSettings>()) return frame::Tr(pack->NameTextId());
    if (const auto* event = offer.As<state::EventOfferSettings>()) return frame::Tr(event->NameTextId());
    if (const auto* coins = offer.As<state::CoinsOfferSettings>()) {
        return frame::TrFormat(CoinsText, {frame::GetCountStringDividedByDot(coins->Product().Count)});
    }
    if (offer.Sku().ends_with("gold_roulette")) return frame::Tr(GoldSpinText);
    return frame::Tr(offer.Sku().ends_with("battle_pas") ? GoldPassText : UnlimitedHeartsText);
}

}  // namespace

StorePurchaser::StorePurchaser(PurchasesManager& manager) : _manager(manager) {
    std::vector<Store::Product> catalogue;
    for (const auto& offer : Root().OffersController().GetOffers()) {
        catalogue.push_back({offer->Sku(), TitleOf(*offer), offer->PriceInDollars()});
    }
    AppStore().Connect(std::move(catalogue));
}

void StorePurchaser::OnUpdate() {
    // Polled on each update until the store is ready; after that _hasPrices makes this return at
    // once.
    if (_hasPrices || !AppStore().IsReady()) return;
    _hasPrices = true;
    for (const auto& offer : Root().OffersController().GetOffers()) {
        _manager.OnInitProduct(offer->Sku(), AppStore().PriceLabel(offer->Sku()));
    }
}

bool StorePurchaser::IsInitialized() const {
    // Readiness is asked again each time, so a store that stops being ready blocks new purchases
    // even though its prices are known.
    return _hasPrices && AppStore().IsReady();
}

void StorePurchaser::BuyProduct(const std::string& sku) {
    // sku is captured by value, since the answer may come after BuyProduct has returned and the
    // caller's string is gone. An empty receipt means that nothing was bought.
    const auto report = [this, sku](const std::optional<Store::Receipt>& receipt) {
        if (!receipt) return _manager.OnPurchaseFailed(sku);
        _manager.OnPurchaseComplete(sku, receipt->price, receipt->currency, receipt->transactionId, true);
    };
    AppStore().Buy(sku, {this, report});
}

}  // namespace services
