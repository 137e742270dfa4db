/*
 * Presents one event offer, with a picture chosen by its SKU and a card that sells it. Init binds
 * the offer and must run before Update, which reads it. A purchase reaches OnBuyOffer either
 * through the card's event or because Update finds that the user's record no longer holds this
 * offer. Both ways end in a delayed Hide.
 */
#include "dialogs/offer/EventOfferDialog.h"

#include "dialogs/offer/SaleMarker.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "frame/TextManager.h"
#include "mainboard/store/OfferItems.h"
#include "state/User.h"
#include "state/offers/OffersController.h"

namespace dialogs {

REGISTER_COMPONENT(EventOfferDialog);

using frame::Root;
using state::EventOffers;

namespace {

constexpr int LastChanceText = 93;

// Matched against the offer's SKU in CreatePicture. A SKU that is absent here gets neither the
// sale picture nor the marker.
constexpr std::pair<std::string_view, const char*> Discounts[] = {
    {EventOffers::sale_1_sku, "-30%"}, {EventOffers::sale_2_sku, "-50%"}, {EventOffers::sale_3_sku, "-70%"}};

}  // namespace

void EventOfferDialog::Describe(Fields& fields) {
    PanelDialog::Describe(fields);
    fields("dummyForSaleMarker", _dummyForSaleMarker);
    fields("headerLabel", _headerLabel);
    fields("dummyToImage", _dummyToImage);
    fields("timer", _timer);
    fields("timeLabel", _timeLabel);
    fields("eventOfferItem", _eventOfferItem);
}

void EventOfferDialog::Init(state::EventOffer& eventOffer) {
    _eventOffer = eventOffer;
    // Header and timer are settled once, here. An offer that runs out while the dialog is open
    // keeps them, yet OnPanelClosing asks again and still removes it.
    _headerLabel->SetText(IsLastChance() ? frame::Tr(LastChanceText) : eventOffer.nameOffer);
    _timer->SetActive(!IsLastChance());
    CreatePicture();

    if (const auto offer = Root().OffersController().GetOfferBySky(eventOffer.Sku())) _eventOfferItem->Init(*offer);
    _eventOfferItem->OnBuyProductComplete.Subscribe(this, &EventOfferDialog::OnBuyOffer);
}

void EventOfferDialog::CreatePicture() {
    if (_eventOffer->Sku() == EventOffers::beginer_pack_sku) {
        Prefab("Prefabs/Dialogs/EventOffer/Beginner").Instantiate(*_dummyToImage);
    }
    for (const auto& [sku, discount] : Discounts) {
        if (sku != _eventOffer->Sku()) continue;
        Prefab("Prefabs/Dialogs/EventOffer/Sale").Instantiate(*_dummyToImage);
        auto* marker = Prefab("Prefabs/Dialogs/EventOffer/SaleMarker").Instantiate<SaleMarker>(*_dummyForSaleMarker);
        if (marker) marker->SetSaleLabel(discount);
    }
}

bool EventOfferDialog::IsLastChance() const {
    return _eventOffer->RemainingActiveTime() <= 0;
}

void EventOfferDialog::Update() {
    // A slow store may answer for a card of an earlier opening.
    if (Root().User().EventOffers().GetEventDataBySku(_eventOffer->Sku()) != _eventOffer) OnBuyOffer();
    PanelDialog::Update();
    frame::ShowTime(*_timeLabel, _eventOffer->RemainingActiveTime(), false);
}

void EventOfferDialog::OnShownComplete() {
    _eventOffer->OnWasTheFirstShow();
    PanelDialog::OnShownComplete();
}

void EventOfferDialog::OnBuyOffer() {
    // Update calls this again for as long as the record is gone, and the card's event may come
    // too. The flag lets the first call through, so one delayed Hide is booked.
    if (std::exchange(WillBeHide, true)) return;

    // Stays for a moment, deaf to taps, while the products rise from the card.
    DelayedCall(this, 1, [this] {
        // The flag was raised here merely to bridge the wait, so it is lowered again before the
        // real closing begins.
        WillBeHide = false;
        Hide(true);
    });
}

void EventOfferDialog::OnPanelClosing() {
    if (IsLastChance()) Root().User().EventOffers().RemoveEvent(*_eventOffer);
}

}  // namespace dialogs
