/*
 * Runs the shop as a chain in which each step starts when the one before has ended: header, offer
 * cards, then buttons. The first page holds a few suggestions; ShowMoreOffers sends them away and
 * builds a second page with every offer of the listed kinds. Hide goes the other way, from the
 * buttons over the cards to the fade and the header. _offerItems holds the cards of the current
 * page, and the opening steps are wrapped in UnlessClosing in case Hide starts between them.
 */
#include "dialogs/store/StoreDialog.h"

#include "engine/controls/ScrollView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "frame/MainController.h"
#include "frame/extensions/Transform.h"
#include "mainboard/header/HeaderScreen.h"
#include "mainboard/store/OfferItem.h"
#include "state/offers/OffersController.h"
#include "state/settings/GameSettings.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/Fade.h"
#include "ui/widgets/Motion.h"

namespace dialogs {

REGISTER_COMPONENT(StoreDialog);

using frame::Direction;
using frame::Root;
using state::TypeOffer;

namespace {

constexpr float HeaderTime = 0.5f, FadeTime = 0.5f, CardTime = 0.4f;
// Also the order on both pages: packs first, then coins.
constexpr TypeOffer ListedKinds[] = {TypeOffer::Pack, TypeOffer::Coins};

/// The offers on either side of the price last paid, or the two cheapest for a player who has paid nothing.
state::OffersController::Offers SuggestOffers(TypeOffer type) {
    const state::OffersController& catalogue = Root().OffersController();
    auto byPrice = catalogue.GetOffersSortedByPriceInDollars(type, false);
    const float price = catalogue.GetPriceInDollarsLastPurchasedOffer();
    // The test for an empty list also guards the front() calls below.
    if (price <= 0 || byPrice.empty()) {
        // The min only lets the list shrink: a single offer stays single instead of gaining an
        // empty second one.
        byPrice.resize(std::min<std::size_t>(byPrice.size(), 2));
        return byPrice;
    }
    const auto below = catalogue.GetCheapOffers(type, price), above = catalogue.GetExpensiveOffers(type, price);
    // Where one side has nothing, an end of the price list stands in: the cheapest offer for
    // below, the dearest for above.
    return {below.empty() ? byPrice.front() : below.front(),
            above.empty() ? catalogue.GetOffersSortedByPriceInDollars(type, true).front() : above.front()};
}

}  // namespace

void StoreDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("headerScreen", _headerScreen);
    fields("closeButton", _closeButton);
    fields("moreButton", _moreButton);
    fields("scrollRect", _scrollRect);
    fields("fade", _fade);
}

void StoreDialog::Init(ui::Dialog* parentDialog) {
    _parentDialog = parentDialog;
    _fade->Init();
    _fade->EnableFade(1, FadeTime, 0);
    InitButtons();
    InitHeader();
    _headerScreen->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 5);
    // Five above the header, so that the close button is drawn over it.
    _closeButton->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 10);
    BuildFirstPage();
}

void StoreDialog::InitButtons() {
    CloseOn(_closeButton->GetButton());
    Bind(_moreButton->GetButton(), {this, &StoreDialog::ShowMoreOffers});
    _closeButton->HideScale(false);
    _moreButton->HideScale(false);
}

void StoreDialog::InitHeader() {
    Node& header = _headerScreen->GetNode();
    _headerScreen->Init(_root->Size());
    // Taken while the header is still in its place, because ShowHeader later moves it back to the
    // position recorded here.
    _headerGameObjectInfo = frame::GameObjectInfo(header);
    // Half the header's height goes on top of the root's: a root of 1000 and a header of 200 give
    // 1100, plus the largest safe area shift.
    _headerGameObjectInfo.SetLocalHidePosition(
        {header.LocalPosition().x, _root->Size().y + header.Size().y / 2 + state::GameSettings::MaxShiftSafeArea});
    _headerGameObjectInfo.ReturnToHideAnchoredPosition(false);
    _headerScreen->GetSignboard().HideRopes(false);
}

void StoreDialog::BuildFirstPage() {
    for (const TypeOffer type : ListedKinds) {
        for (const auto& offer : SuggestOffers(type)) CreateOfferItem(*offer);
    }
    // Comes after the loop, so that the button stands behind the cards just created.
    _moreButton->GetNode().SetAsLastSibling();
    Scene::RebuildLayout();
}

void StoreDialog::BuildSecondPage() {
    // The list is emptied before the cards go, and DestroyNow removes them at once, so that the
    // layout rebuilt below contains only the new ones.
    for (const auto& item : std::exchange(_offerItems, {})) item->GetNode().DestroyNow();
    for (const TypeOffer type : ListedKinds) {
        for (const auto& offer : Root().OffersController().GetOffersSortedByPriceInDollars(type, false))
            CreateOfferItem(*offer);
    }
    Scene::RebuildLayout();
    _scrollRect->SetNormalizedPosition({0, 1});
}

void StoreDialog::CreateOfferItem(state::OfferSettings& offer) {
    auto* item = mainboard::OfferItem::Create(offer, _scrollRect->Content());
    if (!item) return;
    item->OnBuyProductComplete.Subscribe(this, [this, item] { OnBuyOffer(*item); });
    // Each card waits out of sight on the right until ShowOfferItems brings it in.
    item->Hide(Direction::Right, false);
    _offerItems.emplace_back(item);
}

void StoreDialog::OnShownComplete() {
    if (!WillBeHide) ShowHeader(UnlessClosing({this, &StoreDialog::ShowOfferItems}));
}

void StoreDialog::ShowHeader(Callback onComplete) {
    _headerScreen->GetSignboard().ShowRopes(true);
    _headerScreen->GetSignboard().PlaySwayingAnimation();
    _headerGameObjectInfo.MoveToInitAnchoredPosition(HeaderTime, 0, Ease::OutBack, onComplete);
}

void StoreDialog::HideHeader(Callback onComplete) {
    _headerGameObjectInfo.MoveToHideAnchoredPosition(HeaderTime, 0, Ease::OutBack, onComplete);
}

void StoreDialog::ShowOfferItems() {
    const auto show = [](auto& item, float delay, Callback done) { item->Show(true, CardTime, delay, done); };
    const auto showButtons = [this] {
        if (!_isSecondPage) _moreButton->ShowScale(true);
        _closeButton->ShowScale(true);
    };
    ui::Stagger(_offerItems, 0, 0.1f, show, UnlessClosing({this, showButtons}));
}

void StoreDialog::HideOfferItems(Vec2 direction, Callback onComplete) {
    const auto hide = [=](auto& item, float delay, Callback done) {
        item->Hide(direction, true, CardTime, delay, done);
    };
    // The starts spread over about half a second whatever the number: 4 cards are 0.125 seconds
    // apart, 20 cards 0.025. The max avoids a division by zero when there are no cards.
    ui::Stagger(_offerItems, 0, 0.5f / std::max<float>(_offerItems.size(), 1), hide, onComplete);
}

void StoreDialog::ShowMoreOffers() {
    // The page turns once; further presses are ignored.
    if (std::exchange(_isSecondPage, true)) return;
    // Shrinking alone would leave the node active among the cards of the second page.
    _moreButton->HideScale(true, 0, {this, [this] { _moreButton->GetNode().SetActive(false); }});
    const auto turnPage = [this] {
        BuildSecondPage();
        ShowOfferItems();
    };
    HideOfferItems(Direction::Left, UnlessClosing({this, turnPage}));
}

void StoreDialog::OnBuyOffer(const mainboard::OfferItem& offerItem) {
    // A pack holds the boosters that the dialog below was about to sell.
    if (offerItem.OfferSettings->TypeOffer() == TypeOffer::Pack && _parentDialog &&
        _parentDialog->GetTypeDialog() == ui::TypeDialog::BuyBoosters) {
        // The parent is locked at once but hides only after the store has gone. The lambda keeps
        // its own reference to it, so it does not depend on this dialog's fields at that time.
        _parentDialog->Lock();
        OnHideComplete.Subscribe(_parentDialog.Get(), [parent = _parentDialog] { parent->Hide(true); });
    }
    Hide(true);
}

bool StoreDialog::Hide(bool needRemove) {
    if (std::exchange(WillBeHide, true)) return true;

    // Written first but run last: it is handed through the close button's shrinking and the cards'
    // exit, so the header leaves only when the cards are out.
    const Callback leave(this, [this, needRemove] {
        _fade->DisableFade(FadeTime, 0);
        HideHeader(FinishHiding(needRemove));
    });
    _moreButton->HideScale(true);
    _closeButton->HideScale(true, 0, {this, [this, leave] { HideOfferItems(Direction::Left, leave); }});
    return true;
}

}  // namespace dialogs
