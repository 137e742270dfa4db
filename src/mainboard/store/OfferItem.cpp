/*
 * Builds a store card from its offer and carries it through a purchase. Create instantiates the
 * prefab and Init stores the offer, which the coin and product builders read, so a derived card
 * must call the base Init before them. The builders record the items they make, and after a
 * successful purchase these play their effect in turn. Show and Hide slide the root in one shared
 * slot.
 */
#include "mainboard/store/OfferItem.h"

#include "engine/controls/Button.h"
#include "engine/core/Enum.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/CommonFunctions.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "mainboard/store/ProductItem.h"
#include "ui/buttons/BuyCombinationsButton.h"
#include "ui/dialog/Dialog.h"

namespace mainboard {

using state::TypeProduct;

namespace {

constexpr float AppliedStep = 0.08f;
constexpr int DefaultCoinsSizeIndex = 4;

// Several offer names share a size. GetCoinsSizeIndex needs an exact match; a name absent here is
// reported and gets size 4.
constexpr std::pair<std::string_view, int> CoinsSizeIndices[] = {
    {"coins_1", 1}, {"small_pack", 1},                           //
    {"coins_2", 2}, {"medium_pack", 2},                          //
    {"coins_3", 3}, {"big_pack", 3},      {"beginner_pack", 3},  //
    {"coins_4", 4}, {"huge_pack", 4},     {"sale_1_event", 4},   //
    {"coins_5", 5}, {"mega_pack", 5},     {"sale_2_event", 5},   //
    {"coins_6", 6}, {"champion_pack", 6}, {"sale_3_event", 6},
};

}  // namespace

OfferItem* OfferItem::Create(state::OfferSettings& offerSettings, Node& list) {
    const bool isPack = offerSettings.TypeOffer() == state::TypeOffer::Pack;
    const Prefab card(isPack ? "Prefabs/MainBoard/Screens/Store/PacksOffer"
                             : "Prefabs/MainBoard/Screens/Store/CoinsOffer");
    auto* item = card.Instantiate<OfferItem>(list);
    if (!item) return nullptr;
    item->GetNode().SetName(offerSettings.GetName());
    item->Init(offerSettings);
    return item;
}

void OfferItem::Describe(Fields& fields) {
    Interactable::Describe(fields);
    fields("root", _root);
    fields("button", _button);
    fields("dummyToCoins", _dummyToCoins);
    fields("coinsCountLabel", _coinsCountLabel);
    fields("dummyToProducts", _dummyToProducts);
}

void OfferItem::Init(state::OfferSettings& offerSettings) {
    OfferSettings = offerSettings;
    // Taken while the root still stands in its place: Show brings it back here after Hide has
    // moved it away.
    _initRootLocalPosition = _root->LocalPosition();
    InitButton();
}

void OfferItem::InitButton() {
    _button->Init(*OfferSettings);
    _button->BindTo(*this, {this, &OfferItem::Buy});
}

bool OfferItem::GameObjectClickHandler(Node* selectedObj) {
    if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
    const auto* dialog = GetNode().GetInParent<ui::Dialog>();
    // Inside a dialog the card stops taking clicks once the dialog is due to hide; outside one
    // this check does not apply.
    return !dialog || !dialog->WillBeHide;
}

void OfferItem::StartPurchase(Callback onPaid) {
    const auto complete = [onPaid, onCard = Callback(this, &OfferItem::BuyProductComplete)] {
        onPaid();
        onCard();
    };
    // Tied to the root controller and not to the card, so onPaid still runs if the card goes away
    // during the payment. The card's own part is a separate callback tied to the card.
    _button->Buy({&frame::Root(), complete});
}

void OfferItem::BuyProductComplete() {
    OnBuyProductComplete.RaiseOnce();
    float delay = 0;
    for (const Ref<ProductItem>& product : _productItems) {
        product->GetGameItem().PlayApplied(delay, 0.8f);
        // The items start one after another: at 0, 0.08 and 0.16 for three.
        delay += AppliedStep;
    }
}

void OfferItem::Show(bool smoothly, float time, float delay, Callback onComplete) {
    _moveLtd.Play(
        TweenMoveLocal(*_root, _initRootLocalPosition, time).Delay(delay).Eased(Ease::OutBack).Then(onComplete),
        smoothly);
}

void OfferItem::Hide(Vec2 direction, bool smoothly, float time, float delay, Callback onComplete) {
    const Vec2 away = frame::Root().MainScene().GetLocalPositionOffScreenByDirection(*_root, direction);
    _moveLtd.Play(TweenMoveLocal(*_root, away, time).Delay(delay).Eased(Ease::InBack).Then(onComplete), smoothly);
}

int OfferItem::GetCoinsSizeIndex() const {
    const std::string name = OfferSettings->GetName();
    for (const auto& [offer, index] : CoinsSizeIndices) {
        if (offer == name) return index;
    }
    frame::Log::Assert(this, "no coin picture for " + name);
    return DefaultCoinsSizeIndex;
}

void OfferItem::CreateCoins() {
    const auto coins = OfferSettings->GetProductByType(TypeProduct::Coin);
    if (!coins) return;
    _coinsCountLabel->SetText(frame::GetCountStringDividedByDot(coins->GetCount()));
    // An offer named huge_pack has size 4 and so loads Prefabs/Items/Store/Coins_4.
    CreateProductItem(fmt::format("Coins_{}", GetCoinsSizeIndex()), *_dummyToCoins);
}

void OfferItem::CreateProducts() {
    const auto products = OfferSettings->GetProductsExcept({TypeProduct::Coin});
    if (products.size() > _dummyToProducts.size()) frame::Log::Assert(this, "too few product anchors");

    // Runs over the anchors, not the products: two products on four anchors switch the last two
    // off, while of three products on two anchors the third is not shown.
    for (std::size_t i = 0; i < _dummyToProducts.size(); ++i) {
        // The card's layout closes up over the anchors that stay empty.
        _dummyToProducts[i]->SetActive(i < products.size());
        if (i >= products.size()) continue;
        // The prefab is found by the enumerator's name, so renaming one means renaming its prefab
        // too.
        ProductItem* item = CreateProductItem(EnumName(products[i].TypeProduct), *_dummyToProducts[i]);
        if (item) item->SetCount(products[i].GetCount());
    }
}

ProductItem* OfferItem::CreateProductItem(std::string_view name, Node& dummy) {
    auto* item = Prefab(fmt::format("Prefabs/Items/Store/{}", name)).Instantiate<ProductItem>(dummy);
    // A prefab that fails to load leaves no empty entry for BuyProductComplete to trip over.
    if (item) _productItems.emplace_back(item);
    return item;
}

}  // namespace mainboard
