/*
 * Fills the three kinds of store card. Each runs the base Init first and then checks that the
 * offer is of its own kind; a wrong one is reported and leaves the card without its contents. The
 * event card also removes its event from the user's list once it is paid for.
 */
#include "mainboard/store/OfferItems.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "frame/TextManager.h"
#include "state/User.h"

namespace mainboard {

REGISTER_COMPONENT(CoinsOfferItem);
REGISTER_COMPONENT(PackOfferItem);
REGISTER_COMPONENT(EventOfferItem);

void CoinsOfferItem::Init(state::OfferSettings& offerSettings) {
    OfferItem::Init(offerSettings);
    if (!offerSettings.As<state::CoinsOfferSettings>()) return frame::Log::Assert(this, "not a coins offer");
    CreateCoins();
}

void PackOfferItem::Describe(Fields& fields) {
    OfferItem::Describe(fields);
    fields("nameLabel", _nameLabel);
    fields("markerDummy", _markerDummy);
    fields("frame", _frame);
    fields("frameSprites", _frameSprites);
}

void PackOfferItem::Init(state::OfferSettings& offerSettings) {
    OfferItem::Init(offerSettings);
    const auto* pack = offerSettings.As<state::PackOfferSettings>();
    if (!pack) return frame::Log::Assert(this, "not a pack");

    _nameLabel->SetText(frame::Tr(pack->NameTextId()));
    // Sizes count from 1 and sprites from 0, so size 6 takes sprite 5. With too few sprites the
    // frame keeps the one it has.
    if (const int size = GetCoinsSizeIndex(); size <= std::ssize(_frameSprites))
        _frame->SetSprite(_frameSprites[size - 1]);
    CreateCoins();
    CreateProducts();
    // An offer marked as both gets the best price badge alone.
    if (pack->IsBestPrice()) {
        Prefab("Prefabs/MainBoard/Screens/Store/BestPrice").Instantiate(*_markerDummy);
    } else if (pack->IsPlayersChoice()) {
        Prefab("Prefabs/MainBoard/Screens/Store/PlayersChoice").Instantiate(*_markerDummy);
    }
}

void EventOfferItem::Init(state::OfferSettings& offerSettings) {
    OfferItem::Init(offerSettings);
    if (!offerSettings.As<state::EventOfferSettings>()) return frame::Log::Assert(this, "not a timed offer");
    CreateCoins();
    CreateProducts();
}

void EventOfferItem::Buy() {
    state::User& user = frame::Root().User();
    // The sku is copied and the callback tied to the user, because the card may be gone when the
    // payment ends. The event is looked up only then, as it may have been removed in the meantime.
    const auto endOffer = [&user, sku = OfferSettings->Sku()] {
        if (const auto offer = user.EventOffers().GetEventDataBySku(sku)) user.EventOffers().RemoveEvent(*offer);
    };
    StartPurchase({&user, endOffer});
}

}  // namespace mainboard
