/*
 * Reads an offer from its catalogue entry and later receives the store's price for it. The base
 * constructor takes the keys common to all kinds, and the four subclasses add their kind and any
 * keys of their own. An offer has no price text until `Init` is called, and `IsInitialized` is
 * false until then.
 */
#include "state/offers/OfferSettings.h"

#include "engine/core/Strings.h"
#include "engine/resources/Json.h"
#include "frame/Log.h"

namespace state {

OfferSettings::OfferSettings(state::TypeOffer typeOffer, const Json& json)
    : _typeOffer(typeOffer),
      _sku(json["sku"].Text()),
      _priceInDollars(json["priceInDollars"].Or(0.f)),
      _defaultPrice(json["defaultPrice"].Or(0)) {
    for (const Json& product : json["products"].Members()) {
        // The key names the product and its value is the amount; an unknown name is reported and
        // left out of the offer.
        if (const auto type = ParseEnum<TypeProduct>(product.Key())) {
            _products.push_back({*type, product.Or(0)});
        } else {
            product.Fail("no such product");
        }
    }
}

std::string OfferSettings::GetName() const {
    return ToLower(ReplaceAll(_sku, "com.durnavel.orvanta_", ""));
}

std::optional<ProductData> OfferSettings::GetProductByType(TypeProduct typeProduct) const {
    const auto product = std::ranges::find(_products, typeProduct, &ProductData::TypeProduct);
    return product == _products.end() ? std::nullopt : std::optional(*product);
}

std::vector<ProductData> OfferSettings::GetProductsExcept(const std::vector<TypeProduct>& typeProduct) const {
    // Works on a copy, so the offer itself keeps all its products.
    auto products = _products;
    std::erase_if(products,
                  [&](const auto& product) { return std::ranges::count(typeProduct, product.TypeProduct) > 0; });
    return products;
}

void OfferSettings::Init(std::string_view priceLabel) {
    _priceLabel = priceLabel;
    frame::Log::Message("Offer sku:{} price:{}", _sku, _priceLabel);
    // Set before the event, so a listener already finds both the price text and the flag in place.
    _isInitialized = true;
    OnInitialize();
}

CoinsOfferSettings::CoinsOfferSettings(const Json& json) : OfferSettings(TypeOffer::Coins, json) {}

PackOfferSettings::PackOfferSettings(const Json& json)
    : OfferSettings(TypeOffer::Pack, json),
      _nameTextId(json["nameTextId"].Or(0)),
      _isBestPrice(json["isBestPrice"].Or(false)),
      _isPlayersChoice(json["isPlayersChoice"].Or(false)) {}

EventOfferSettings::EventOfferSettings(const Json& json)
    : OfferSettings(TypeOffer::Event, json), _nameTextId(json["nameTextId"].Or(0)) {}

SpecialOfferSettings::SpecialOfferSettings(const Json& json) : OfferSettings(TypeOffer::Special, json) {}

}  // namespace state
