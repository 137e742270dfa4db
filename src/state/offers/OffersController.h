#pragma once

#include <memory>

#include "state/offers/OfferSettings.h"

namespace state {

/// The catalogue of everything sold for real money. Sorting keeps offers of one price in catalogue order.
class OffersController : public Object {
public:
    using Offers = std::vector<Ref<OfferSettings>>;

    /// Reads Data/OffersSettings/OffersController.json.
    static std::unique_ptr<OffersController> Load();
    explicit OffersController(const Json& json);

    /// Empty for an unknown product id.
    Ref<OfferSettings> GetOfferBySky(std::string_view sku) const;
    Offers GetOffers() const;
    Offers GetOffersByType(TypeOffer typeOffer) const;
    Offers GetOffersSortedByPriceInDollars(TypeOffer typeOffer, bool byDescending) const;
    /// Both give the nearest price first, and never the kind's last offer in the catalogue.
    Offers GetCheapOffers(TypeOffer typeOffer, float priceInDollars) const;
    Offers GetExpensiveOffers(TypeOffer typeOffer, float priceInDollars) const;
    /// 0 for a player who has bought nothing.
    float GetPriceInDollarsLastPurchasedOffer() const;

private:
    Offers GetOffersBeyondPrice(TypeOffer typeOffer, float priceInDollars, bool cheaper) const;

    std::vector<std::unique_ptr<OfferSettings>> _offerSettings;
};

}  // namespace state
