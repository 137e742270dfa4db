/*
 * Ties a button to one offer, files it with the user's offers under the offer's SKU, and writes
 * the remaining time on each update.
 */
#include "mainboard/home/buttons/EventOfferButton.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "state/User.h"

namespace mainboard {

REGISTER_COMPONENT(EventOfferButton);

void EventOfferButton::Describe(Fields& fields) {
    FeatureButton::Describe(fields);
    fields("timeLabel", _timeLabel);
}

void EventOfferButton::Init(state::EventOffer& eventOffer) {
    EventOffer = eventOffer;
    frame::Root().User().EventOffers().AddEventOfferButton(*this, eventOffer.Sku());
    Update();
}

void EventOfferButton::Update() {
    // An update may come before `Init` has set an offer, and then the label is left alone.
    if (EventOffer) frame::ShowTime(*_timeLabel, EventOffer->RemainingActiveTime(), false);
}

}  // namespace mainboard
