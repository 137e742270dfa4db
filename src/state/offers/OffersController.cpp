/*
 * Loads the catalogue from JSON and answers queries about it by product id, kind and price.
 * `_offerSettings` owns the offers in catalogue order, and the lists handed out are new vectors of
 * references to those same objects, so filtering or sorting one leaves the catalogue alone. The
 * queries build on one another: all offers, then one kind, then a price limit and a sort.
 */
#include "state/offers/OffersController.h"

#include "engine/resources/Json.h"
#include "frame/Log.h"
#include "state/RootLinks.h"
#include "state/User.h"

namespace state {

namespace {

std::unique_ptr<OfferSettings> ReadOffer(const Json& json) {
    switch (json["type"].Or(TypeOffer::None)) {
        case TypeOffer::Coins: return std::make_unique<CoinsOfferSettings>(json);
        case TypeOffer::Special: return std::make_unique<SpecialOfferSettings>(json);
        case TypeOffer::Pack: return std::make_unique<PackOfferSettings>(json);
        case TypeOffer::Event: return std::make_unique<EventOfferSettings>(json);
        // The null makes the constructor skip this entry, so the catalogue holds no empty
        // pointers.
        default: json.Fail("an offer needs a type"); return nullptr;
    }
}

OffersController::Offers SortedByPrice(OffersController::Offers offers, bool byDescending) {
    // Negating the price reverses the order while equal prices stay as they were: 5, 2, 5 sorted
    // downwards gives the first 5, the second 5, then 2.
    std::ranges::stable_sort(offers, {}, [byDescending](const auto& offer) {
        return byDescending ? -offer->PriceInDollars() : offer->PriceInDollars();
    });
    return offers;
}

}  // namespace

std::unique_ptr<OffersController> OffersController::Load() {
    return std::make_unique<OffersController>(Json::Load("Data/OffersSettings/OffersController.json"));
}

OffersController::OffersController(const Json& json) {
    for (const Json& entry : json["offers"].Items()) {
        if (auto offer = ReadOffer(entry)) _offerSettings.push_back(std::move(offer));
    }
    // Comes after the loop because a key counts as read only once a constructor has asked for it.
    json.RejectUnreadKeys();
}

Ref<OfferSettings> OffersController::GetOfferBySky(std::string_view sku) const {
    const auto offer = std::ranges::find(_offerSettings, sku, &OfferSettings::Sku);
    if (offer != _offerSettings.end()) return offer->get();
    frame::Log::Assert("unknown product id");
    return nullptr;
}

OffersController::Offers OffersController::GetOffers() const {
    Offers offers;
    for (const auto& offer : _offerSettings) offers.emplace_back(*offer);
    return offers;
}

OffersController::Offers OffersController::GetOffersByType(TypeOffer typeOffer) const {
    Offers offers = GetOffers();
    std::erase_if(offers, [typeOffer](const auto& offer) { return offer->TypeOffer() != typeOffer; });
    return offers;
}

OffersController::Offers OffersController::GetOffersSortedByPriceInDollars(TypeOffer typeOffer,
                                                                           bool byDescending) const {
    return SortedByPrice(GetOffersByType(typeOffer), byDescending);
}

OffersController::Offers OffersController::GetCheapOffers(TypeOffer typeOffer, float priceInDollars) const {
    return GetOffersBeyondPrice(typeOffer, priceInDollars, true);
}

OffersController::Offers OffersController::GetExpensiveOffers(TypeOffer typeOffer, float priceInDollars) const {
    return GetOffersBeyondPrice(typeOffer, priceInDollars, false);
}

OffersController::Offers OffersController::GetOffersBeyondPrice(TypeOffer typeOffer, float priceInDollars,
                                                                bool cheaper) const {
    Offers offers = GetOffersByType(typeOffer);
    if (offers.empty()) {
        frame::Log::Assert("no offers of this type");
        return offers;
    }
    // Runs before the sort, so it drops the last in catalogue order, whatever its price. With
    // prices 1, 2, 5 and 10 and a limit of 5, the cheap offers are 2 and 1, and no expensive one
    // is left.
    offers.pop_back();
    std::erase_if(offers, [=](const auto& offer) {
        return cheaper ? offer->PriceInDollars() >= priceInDollars : offer->PriceInDollars() <= priceInDollars;
    });
    return SortedByPrice(std::move(offers), cheaper);
}

float OffersController::GetPriceInDollarsLastPurchasedOffer() const {
    const User* user = root::Profile();
    // Checked first, so that a player without purchases does not set off the assertion about an
    // unknown product id.
    if (!user || !user->IsPayer()) return 0;
    const auto offer = GetOfferBySky(user->GetLastPurchaseSku());
    return offer ? offer->PriceInDollars() : 0;
}

}  // namespace state
