#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "frame/Interactable.h"
#include "state/offers/OfferSettings.h"

// clang-format off
namespace engine { class Text; }
namespace ui { class BuyCombinationsButton; }
// clang-format on

namespace mainboard {

class ProductItem;

/// The card of one offer: what it gives, and its buy button.
/// Fields: `root` (the part that slides), `button`, `dummyToCoins`, `coinsCountLabel`, `dummyToProducts`.
class OfferItem : public frame::Interactable {
public:
    /// The card of a pack or a coins offer, set up as the last child of `list`.
    static OfferItem* Create(state::OfferSettings& offerSettings, Node& list);

    void Describe(Fields& fields) override;
    virtual void Init(state::OfferSettings& offerSettings);
    virtual void InitButton();
    virtual void Buy() { StartPurchase({}); }

    virtual void Show(bool smoothly, float time = 0, float delay = 0, Callback onComplete = {});
    virtual void Hide(Vec2 direction, bool smoothly, float time = 0, float delay = 0, Callback onComplete = {});

    Ref<state::OfferSettings> OfferSettings;
    /// Raised after a purchase, and then forgets its subscribers.
    Event<> OnBuyProductComplete;

protected:
    OfferItem() = default;

    bool GameObjectClickHandler(Node* selectedObj) override;
    /// `onPaid` runs first when the purchase succeeds, even if the card is gone by then.
    void StartPurchase(Callback onPaid);
    void CreateCoins();
    /// Everything but the coins, on as many anchors as there are.
    void CreateProducts();
    /// From 1 for a handful of coins to 6 for a cartload.
    int GetCoinsSizeIndex() const;

private:
    ProductItem* CreateProductItem(std::string_view name, Node& dummy);
    void BuyProductComplete();

    Ref<Node> _root;
    Ref<ui::BuyCombinationsButton> _button;
    Ref<Node> _dummyToCoins;
    Ref<Text> _coinsCountLabel;
    std::vector<Ref<Node>> _dummyToProducts;
    Vec2 _initRootLocalPosition{};
    TweenSlot _moveLtd;
    std::vector<Ref<ProductItem>> _productItems;
};

}  // namespace mainboard
