/*
 * Creates and removes the feature buttons in the side columns. The create methods run whenever the
 * board is enabled, so each first checks whether its button is there or its feature available.
 * They share one helper that instantiates the template, binds the tap and updates the layout.
 * Features that have not been presented yet open their dialog first, and its callback enters the
 * same method again to add the button.
 */
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "farm/Farm.h"
#include "farm/locations/Location.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "mainboard/home/buttons/BattlePasButton.h"
#include "mainboard/home/buttons/EventOfferButton.h"
#include "mainboard/home/buttons/MoneyBoxButton.h"
#include "mainboard/home/buttons/RouletteButton.h"
#include "mainboard/home/buttons/StarChestButton.h"
#include "state/User.h"

namespace mainboard {

using frame::Root;

namespace {

/// A button that a tutorial introduces has a canvas of its own, and waits unseen for that tutorial to pop it in.
void PrepareForTutorial(FeatureButton& button, bool isTutorialDue) {
    button.SetSortingLayerAndOrder(InterfaceLayer, 5);
    if (isTutorialDue) button.Conceal();
}

}  // namespace

template <class T>
T* MainScreen::AddButton(std::string_view templatePath, const HudColumn& column, const Callback& onTap) {
    const Prefab prefab{std::string(templatePath)};
    T* button = prefab ? prefab.Instantiate<T>(column.GetNode()) : nullptr;
    if (!button) {
        // A missing template costs only this button: callers get null and leave their feature
        // without one.
        frame::Log::Assert("[MainScreen] no template for a feature button");
        return nullptr;
    }
    Bind(button->GetButton(), onTap);
    // The new button changes the column's rectangle, and the builders' safe positions depend on
    // it. The layout therefore has to be rebuilt before they are updated.
    Scene::RebuildLayout();
    if (farm::Location* location = farm::CurrentLocation()) location->UpdateSafePositionBuilders();
    return button;
}

void MainScreen::CreateStarChestButtonIfNeed() {
    if (StarChestButton) return;
    StarChestButton = AddButton<mainboard::StarChestButton>("Prefabs/MainBoard/Screens/Main/StarChestButton", _right,
                                                            [] { TheBoard().OpenPlayToEarnStars(); });
    if (StarChestButton) StarChestButton->Init();
}

void MainScreen::CreateRouletteButtonIfNeed(float delay, bool smoothly) {
    const state::Roulette& roulette = Root().User().Roulette();
    if (RouletteButton || !roulette.IsAvailable()) return;
    if (!roulette.CheckWasTheFirstShow()) {
        // No button is made on this pass. The callback comes back with no delay and with
        // `smoothly` set, and if the first show is then on record, the button is created and pops
        // in.
        return TheBoard().TryOpenRouletteDialog(delay, {this, [this] { CreateRouletteButtonIfNeed(0, true); }});
    }
    RouletteButton = AddButton<mainboard::RouletteButton>(state::Roulette::GetButtonPrefab(), _left,
                                                          [] { TheBoard().OpenRouletteDialog(0); });
    if (!RouletteButton) return;
    RouletteButton->Init();
    if (smoothly) RouletteButton->PopIn();
}

void MainScreen::CreateEventOfferButtonIfNeed(float delay, bool smoothly) {
    state::EventOffers& offers = Root().User().EventOffers();
    if (!offers.IsAvailable()) return;
    // This runs before the list is read, so that an event created now can get its button in the
    // same pass.
    offers.CheckNeedCreateEvent();
    for (const Ref<state::EventOffer>& offer : offers.GetNewOffersData()) {
        if (!offer->CheckWasTheFirstShow()) {
            // The loop stops at the first offer not yet presented, so that dialogs come one at a
            // time. With A presented, B new and C behind it, A gets its button now, B opens its
            // dialog, and C is reached only when the callback runs the method again. This relies
            // on GetNewOffersData to leave out offers that already have a button.
            return TheBoard().TryOpenOfferDialog(*offer, delay,
                                                 {this, [this] { CreateEventOfferButtonIfNeed(0, true); }});
        }
        auto* button = AddButton<EventOfferButton>(state::EventOffers::GetEventOfferButtonPrefab(offer->Sku()), _right,
                                                   {offer.Get(), [offer] { TheBoard().OpenOfferDialog(*offer, 0); }});
        // One offer without a template does not keep the others from getting their buttons.
        if (!button) continue;
        button->Init(*offer);
        EventOfferButtons.emplace_back(button);
        if (smoothly) button->PopIn();
    }
}

void MainScreen::CreateBattlePasButtonIfNeed() {
    if (BattlePasButton) return;
    state::BattlePas& pass = Root().User().BattlePas();
    // This may change the state that IsActive reports, so it has to come before the check.
    pass.TryEnableActiveState();
    if (!pass.IsAvailable() || !pass.IsActive()) return;
    BattlePasButton = AddButton<mainboard::BattlePasButton>("Prefabs/MainBoard/Screens/Main/BattlePasButton", _left,
                                                            [] { TheBoard().OpenBattlePasDialog(0); });
    if (!BattlePasButton) return;
    BattlePasButton->Init();
    // Init comes before this step, so a button that waits concealed is already filled in when its
    // tutorial shows it.
    PrepareForTutorial(*BattlePasButton, pass.CheckNeedTutorialForOpenBattlePas());
}

void MainScreen::CreateMoneyBoxButtonIfNeed() {
    const state::MoneyBox& box = Root().User().MoneyBox();
    if (MoneyBoxButton || !box.IsAvailable()) return;
    MoneyBoxButton = AddButton<mainboard::MoneyBoxButton>("Prefabs/MainBoard/Screens/Main/MoneyBoxButton", _right,
                                                          [] { TheBoard().OpenMoneyBoxDialog(0); });
    if (!MoneyBoxButton) return;
    MoneyBoxButton->Init();
    PrepareForTutorial(*MoneyBoxButton, box.CheckNeedTutorialForOpen());
}

void MainScreen::RemoveEventOfferButton(const state::EventOffer& offer) {
    std::erase_if(EventOfferButtons, [&offer](const Ref<EventOfferButton>& button) {
        // Offers are matched by identity, not by content. The predicate runs once for each
        // element, so Remove is called once on the button that is dropped.
        const bool showsIt = button->EventOffer.Get() == &offer;
        if (showsIt) button->Remove();
        return showsIt;
    });
}

void MainScreen::RemoveBattlePasButton() {
    if (!BattlePasButton) return frame::Log::Assert("[MainScreen] no season-pass button");
    // The member is emptied before the button is removed, so later calls see no button: a key is
    // then discarded instead of flown, and a new button can be created.
    std::exchange(BattlePasButton, {})->Remove();
}

}  // namespace mainboard
