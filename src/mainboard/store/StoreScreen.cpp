/*
 * Fills the scroll list with cards when the screen is initialised, and passes their purchases on.
 * Every card created gets a subscription that renews itself before it raises the screen's own
 * one-time event, so the screen keeps hearing purchases while its own subscribers hear just the
 * next one.
 */
#include "mainboard/store/StoreScreen.h"

#include "engine/controls/ScrollView.h"
#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "mainboard/store/OfferItem.h"
#include "state/offers/OffersController.h"
#include "ui/panels/CoinsPanel.h"

namespace mainboard {

REGISTER_COMPONENT(StoreScreen);

void StoreScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("scrollRect", _scrollRect);
    fields("coinsPanel", _coinsPanel);
}

void StoreScreen::Init(float width, float height) {
    GameScreen::Init(width, height);
    _coinsPanel->Init();
    _coinsPanel->SetSortingLayerAndOrder(InterfaceLayer, 1050);

    for (const auto type : {state::TypeOffer::Pack, state::TypeOffer::Coins}) {
        for (const auto& offer : frame::Root().OffersController().GetOffersSortedByPriceInDollars(type, false)) {
            // Create can return null, and such an offer gets no subscription.
            if (OfferItem* item = OfferItem::Create(*offer, _scrollRect->Content())) ListenTo(*item);
        }
    }
}

void StoreScreen::ListenTo(OfferItem& item) {
    item.OnBuyProductComplete.Subscribe(this, [this, &item] {
        ListenTo(item);  // A card forgets its subscribers with every purchase.
        BuyProductComplete();
    });
}

void StoreScreen::OnEnableScreen() {
    // Resets the list's position only when the screen is not enabled yet, so the flag is tested
    // before the base method runs.
    if (!IsEnable) _scrollRect->SetNormalizedPosition({0, 1});
    GameScreen::OnEnableScreen();
}

void StoreScreen::OnDisableScreen() {
    OnBuyProductComplete.Clear();
    GameScreen::OnDisableScreen();
}

void StoreScreen::OnStartScroll() {
    // The list stays disabled from here until OnEndScroll.
    _scrollRect->SetEnabled(false);
}

void StoreScreen::OnEndScroll() {
    GameScreen::OnEndScroll();
    _scrollRect->SetEnabled(true);
}

}  // namespace mainboard
