#pragma once

#include "state/profile/ProfileData.h"
#include "state/profile/ProfileRecord.h"

namespace state {

/// The four timed offers that a player who has never paid is shown, once each.
class EventOffers : public ProfileRecord<EventOffersData> {
public:
    static constexpr std::string_view beginer_pack_sku = "com.durnavel.orvanta_beginner_pack";
    static constexpr std::string_view sale_1_sku = "com.durnavel.orvanta_sale_1_event";
    static constexpr std::string_view sale_2_sku = "com.durnavel.orvanta_sale_2_event";
    static constexpr std::string_view sale_3_sku = "com.durnavel.orvanta_sale_3_event";

    EventOffers(User& user, EventOffersData& data);

    bool IsAvailable() const;
    /// Starts the next offer when one is due.
    void CheckNeedCreateEvent();
    void TryCreateEvent(std::string_view sku);
    /// Does nothing for an offer that has already ended. An offer whose time is up runs until this is called.
    void RemoveEvent(EventOffer& eventOffer);
    /// Drops saved offers that the catalogue no longer sells.
    void FindAndRemoveIncorrectOffers();

    /// The running offers, oldest first.
    std::vector<Ref<EventOffer>> GetEventOffers() const;
    Ref<EventOffer> GetEventDataBySku(std::string_view sku) const;

    /// Notes that `button` shows the offer, for as long as the button lives.
    void AddEventOfferButton(Object& button, std::string_view sku);
    /// The running offers that no button shows yet.
    std::vector<Ref<EventOffer>> GetNewOffersData() const;
    /// The template's path; empty for a product that is no timed offer.
    static std::string_view GetEventOfferButtonPrefab(std::string_view sku);

    void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus);
    void UpdateTimeWithoutOffer(double deltaTime, bool afterLoadGame, bool afterFocus);
    void UpdateTimeCurrentOfferData(double deltaTime, bool afterLoadGame, bool afterFocus);

private:
    struct ShownOffer {
        Ref<Object> button;
        std::string sku;
    };

    std::vector<ShownOffer> _buttons;
    std::list<EventOffer> _endedOffers;
};

}  // namespace state
