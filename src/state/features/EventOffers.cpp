/*
 * Starts, times and ends the offers shown to players who have not paid. CheckNeedCreateEvent goes
 * through the rules in order, and UpdateTime feeds either the wait for the next offer or the time
 * left on a running one. Starting an offer resets that wait and writes the product into the saved
 * history, so it does not start twice. Ended offers move to a second list, where handles to them
 * stay usable.
 */
#include "state/features/EventOffers.h"

#include "state/RootLinks.h"
#include "state/User.h"
#include "state/offers/OffersController.h"
#include "state/profile/Counting.h"

namespace state {

namespace {

struct OfferRule {
    std::string_view sku;
    int nameTextId;
    std::string_view buttonPrefab;
    /// Seconds of play without an offer before this one may start.
    double wait;
};

constexpr std::string_view SaleButton = "Prefabs/MainBoard/Screens/Main/Sale";
// Three hours, or 10800 seconds.
constexpr double SaleWait = 3 * 3600;
constexpr std::string_view RunningOfferProperty = "Start offer";

// The order matters, since CheckNeedCreateEvent tries the rules from the top. The beginner offer
// needs no wait, so it comes before the sales.
constexpr OfferRule Rules[] = {
    {EventOffers::beginer_pack_sku, 9001, "Prefabs/MainBoard/Screens/Main/Beginner", 0},
    {EventOffers::sale_1_sku, 9008, SaleButton, SaleWait},
    {EventOffers::sale_2_sku, 9009, SaleButton, SaleWait},
    {EventOffers::sale_3_sku, 9010, SaleButton, SaleWait},
};

const OfferRule* FindRule(std::string_view sku) {
    const auto rule = std::ranges::find(Rules, sku, &OfferRule::sku);
    return rule == std::end(Rules) ? nullptr : rule;
}

}  // namespace

EventOffers::EventOffers(User& user, EventOffersData& data) : ProfileRecord(user, data) {
    // Saved offers come back without their user, and without one OnWasTheFirstShow could not mark
    // the profile as changed.
    for (EventOffer& offer : _data.eventOffers) offer._user = user;
}

bool EventOffers::IsAvailable() const {
    return _user.GetCurrentLevelId() >= 4;
}

void EventOffers::CheckNeedCreateEvent() {
    if (!IsAvailable() || _user.IsPayer()) return;
    // One pass does not start two sales. If 10800 seconds have built up and the beginner offer
    // starts, the wait falls to 0 and the sales after it are refused.
    for (const OfferRule& rule : Rules) TryCreateEvent(rule.sku);
}

void EventOffers::TryCreateEvent(std::string_view sku) {
    const OfferRule* rule = FindRule(sku);
    // The history holds every product ever started, so an offer that has ended, or was dropped
    // from the catalogue, does not return.
    if (!rule || _data.timeWithoutOffer < rule->wait || std::ranges::count(_data.showHistory, sku) > 0) return;

    EventOffer& offer = _data.eventOffers.emplace_back();
    offer._user = _user;
    offer.sku = sku;
    offer.nameOffer = root::Text(rule->nameTextId);
    offer.updateTimeOnlyPlayMode = true;
    offer.remainingActiveTime = EventOffer::ActiveTime;
    // The wait for the next offer starts over here, and stands still until this one is removed.
    _data.timeWithoutOffer = 0;
    _data.showHistory.push_back(offer.sku);
    _user.MarkDirty();
    root::SetProperty(RunningOfferProperty, offer.sku);
}

void EventOffers::RemoveEvent(EventOffer& eventOffer) {
    auto& running = _data.eventOffers;
    // Searches by address, so a second call for the same offer finds nothing in the running list
    // and changes nothing.
    const auto place = std::ranges::find_if(running, [&](const EventOffer& offer) { return &offer == &eventOffer; });
    if (place == running.end()) return;
    // Its dialog goes on showing it for a moment.
    _endedOffers.splice(_endedOffers.end(), running, place);
    root::SetProperty(RunningOfferProperty, std::string());
    // The offer is still valid here, because splice moved its list node instead of copying or
    // destroying it.
    root::RemoveEventOfferButton(eventOffer);
    _user.MarkDirty();
}

void EventOffers::FindAndRemoveIncorrectOffers() {
    const OffersController* catalogue = root::Catalogue();
    // Without a catalogue no product can be checked, so the saved offers are kept.
    if (!catalogue) return;
    // These offers are destroyed at once, unlike those RemoveEvent sets aside. An offer must be
    // both in the catalogue and among the rules to stay.
    _data.eventOffers.remove_if(
        [catalogue](const EventOffer& offer) { return !catalogue->GetOfferBySky(offer.sku) || !FindRule(offer.sku); });
}

std::vector<Ref<EventOffer>> EventOffers::GetEventOffers() const {
    return {_data.eventOffers.begin(), _data.eventOffers.end()};
}

Ref<EventOffer> EventOffers::GetEventDataBySku(std::string_view sku) const {
    const auto offer = std::ranges::find(_data.eventOffers, sku, &EventOffer::sku);
    return offer == _data.eventOffers.end() ? nullptr : &*offer;
}

void EventOffers::AddEventOfferButton(Object& button, std::string_view sku) {
    // Forgets buttons that no longer exist, so the list does not grow each time the screen is
    // rebuilt.
    std::erase_if(_buttons, [](const ShownOffer& shown) { return !shown.button; });
    _buttons.push_back({button, std::string(sku)});
}

std::vector<Ref<EventOffer>> EventOffers::GetNewOffersData() const {
    auto offers = GetEventOffers();
    for (const ShownOffer& shown : _buttons) {
        // An entry whose button is gone hides nothing, so its offer counts as new again and can
        // get another button.
        if (shown.button) std::erase_if(offers, [&](const auto& offer) { return offer->sku == shown.sku; });
    }
    return offers;
}

std::string_view EventOffers::GetEventOfferButtonPrefab(std::string_view sku) {
    const OfferRule* rule = FindRule(sku);
    return rule ? rule->buttonPrefab : std::string_view();
}

void EventOffers::UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) {
    UpdateTimeWithoutOffer(deltaTime, afterLoadGame, afterFocus);
    UpdateTimeCurrentOfferData(deltaTime, afterLoadGame, afterFocus);
}

void EventOffers::UpdateTimeWithoutOffer(double deltaTime, bool afterLoadGame, bool afterFocus) {
    // An offer with no time left still sits in the list, so the wait begins only once RemoveEvent
    // has taken it out.
    if (afterLoadGame || afterFocus || !_data.eventOffers.empty()) return;
    _data.timeWithoutOffer = ClampSeconds(_data.timeWithoutOffer + deltaTime);
}

void EventOffers::UpdateTimeCurrentOfferData(double deltaTime, bool afterLoadGame, bool afterFocus) {
    for (EventOffer& offer : _data.eventOffers) offer.UpdateTime(deltaTime, afterLoadGame, afterFocus);
}

}  // namespace state
