#pragma once

#include "frame/MainController.h"
#include "state/User.h"
#include "state/offers/OffersController.h"

namespace dialogs {

inline state::BattlePas& Season() {
    return frame::Root().User().BattlePas();
}

/// Null when the catalogue does not sell it.
inline state::SpecialOfferSettings* GoldPasOffer() {
    const auto offer = frame::Root().OffersController().GetOfferBySky("com.durnavel.orvanta_battle_pas");
    return offer ? offer->As<state::SpecialOfferSettings>() : nullptr;
}

}  // namespace dialogs
