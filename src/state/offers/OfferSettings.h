#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/Vocabulary.h"
#include "state/offers/ProductData.h"
#include "state/offers/TypeOffer.h"

namespace engine {
class Json;
}

namespace state {

/// Something sold for real money. It is one of the four kinds below, as `TypeOffer` tells.
class OfferSettings : public Object {
public:
    state::TypeOffer TypeOffer() const { return _typeOffer; }
    const std::string& Sku() const { return _sku; }
    /// The product id without the game's prefix, such as "small_pack".
    virtual std::string GetName() const;
    /// For ordering and comparing; players see `PriceLabel`.
    float PriceInDollars() const { return _priceInDollars; }
    /// Half of it is the price in ad views.
    int DefaultPrice() const { return _defaultPrice; }

    const std::vector<ProductData>& Products() const { return _products; }
    std::optional<ProductData> GetProductByType(TypeProduct typeProduct) const;
    std::vector<ProductData> GetProductsExcept(const std::vector<TypeProduct>& typeProduct) const;

    /// Takes the store's price text and raises `OnInitialize`.
    void Init(std::string_view priceLabel);
    bool IsInitialized() const { return _isInitialized; }
    const std::string& PriceLabel() const { return _priceLabel; }
    /// Any number of buttons may wait here for the price.
    Event<> OnInitialize;

    /// Null when the offer is of another kind.
    template <class Kind>
    Kind* As() {
        return dynamic_cast<Kind*>(this);
    }

protected:
    OfferSettings(state::TypeOffer typeOffer, const Json& json);

private:
    state::TypeOffer _typeOffer;
    std::string _sku;
    float _priceInDollars;
    int _defaultPrice;
    std::vector<ProductData> _products;
    bool _isInitialized = false;
    std::string _priceLabel;
};

class CoinsOfferSettings final : public OfferSettings {
public:
    explicit CoinsOfferSettings(const Json& json);

    ProductData Product() const { return Products().empty() ? ProductData() : Products().front(); }
};

class PackOfferSettings final : public OfferSettings {
public:
    explicit PackOfferSettings(const Json& json);

    int NameTextId() const { return _nameTextId; }
    bool IsBestPrice() const { return _isBestPrice; }
    bool IsPlayersChoice() const { return _isPlayersChoice; }

private:
    int _nameTextId;
    bool _isBestPrice;
    bool _isPlayersChoice;
};

class EventOfferSettings final : public OfferSettings {
public:
    explicit EventOfferSettings(const Json& json);

    int NameTextId() const { return _nameTextId; }

private:
    int _nameTextId;
};

class SpecialOfferSettings final : public OfferSettings {
public:
    explicit SpecialOfferSettings(const Json& json);
};

}  // namespace state
