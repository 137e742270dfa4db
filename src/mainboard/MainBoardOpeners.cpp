/*
 * Turns the board's requests into dialogs. The Open methods ask the controller for a dialog at
 * once and can attach an action for when it has been hidden; the Try methods wrap the same call in
 * OpenOrQueue, so that it waits its turn. A queued opening runs later, so it carries copies of
 * what it needs and tests again whatever may have changed meanwhile.
 */
#include "dialogs/chests/LocationCompleteDialog.h"
#include "dialogs/chests/SpecialRewardsDialog.h"
#include "dialogs/chests/StarChestDialog.h"
#include "dialogs/offer/EventOfferDialog.h"
#include "dialogs/persons/PersonsDialog.h"
#include "frame/MainController.h"
#include "mainboard/MainBoard.h"
#include "mainboard/screens/ScreensController.h"
#include "state/User.h"
#include "ui/dialog/DialogsController.h"

namespace mainboard {

using frame::Root;
using ui::TypeDialog;

namespace {

ui::DialogsController& Dialogs() {
    return Root().DialogsController();
}

// A dialog that could not be made is null here. The action is then dropped and never runs.
void WhenHidden(ui::Dialog* dialog, const Callback& action) {
    if (dialog) dialog->OnHideComplete.Subscribe(action);
}

}  // namespace

void MainBoard::OpenOrQueue(float delay, Action<float> opening) {
    // The opening is told which delay applies: the caller's when it runs right away, QueuedDelay
    // when it had to wait. A check that asks for 2 seconds thus gets 2 on a free screen and 1
    // after another dialog.
    Dialogs().OpenOrQueue(delay, QueuedDelay, std::move(opening));
}

void MainBoard::OpenStoreScreen() const {
    // The store is a screen of the board and not a dialog, so it goes through the screens
    // controller and is never queued.
    ScreensController->ChangeScreenById(StoreScreenId, false, true);
}

void MainBoard::OpenPlayToEarnStars() const {
    Dialogs().OpenDialog(TypeDialog::PlayToEarnStars);
}

void MainBoard::OpenPlayToBuildFarm() const {
    Dialogs().OpenDialog(TypeDialog::PlayToBuildFarm);
}

void MainBoard::BuyHeartsDialog() const {
    Dialogs().OpenDialog(TypeDialog::BuyHearts);
}

// Two independent actions hang on the same closing: the caller's, and the check for a gift that
// belongs to this conversation.
bool MainBoard::OpenPersonsDialog(const std::string& content, float delay, Callback onHideComplete) {
    auto* dialog = Dialogs().Open<dialogs::PersonsDialog>(TypeDialog::PersonsDialog, delay, content);
    WhenHidden(dialog, onHideComplete);
    // The name is copied into the action, because the caller's string need not live until the
    // dialog closes.
    WhenHidden(dialog, {this, [this, content] { CheckNeedSpecialRewards(content, 0); }});
    // On false neither action was attached, so a caller that relies on onHideComplete must carry
    // on by itself.
    return dialog != nullptr;
}

void MainBoard::OpenStarChestDialog(const state::RewardsData& rewardsData, float delay) const {
    Dialogs().Open<dialogs::StarChestDialog>(TypeDialog::StarChest, delay, rewardsData);
}

// The flag tells the dialog whether CheckLocationComplete has already moved the player on; nothing
// is moved here.
void MainBoard::OpenLocationCompletedDialog(const state::RewardsData& rewardsData, bool wasTransitionToNewLocation,
                                            float delay) const {
    Dialogs().Open<dialogs::LocationCompleteDialog>(TypeDialog::LocationComplete, delay, rewardsData,
                                                    wasTransitionToNewLocation);
}

void MainBoard::OpenSpecialRewardsDialog(const std::string& headerLabel, const state::RewardsData& rewardsData,
                                         float delay) const {
    Dialogs().Open<dialogs::SpecialRewardsDialog>(TypeDialog::SpecialRewards, delay, headerLabel, rewardsData);
}

void MainBoard::OpenCutScene(float delay) const {
    Dialogs().OpenDialog(TypeDialog::CutScene, delay);
}

void MainBoard::OpenRateDialog(float delay) const {
    // Counted when the dialog is asked for, so a request that is still queued does not use up one
    // of the five.
    Root().User().IncrementCountShowRateDialog();
    Dialogs().OpenDialog(TypeDialog::Rate, delay);
}

void MainBoard::OpenComingSoonDialog(float delay) const {
    Dialogs().OpenDialog(TypeDialog::ComingSoon, delay);
}

void MainBoard::OpenRouletteDialog(float delay, Callback onHideComplete) const {
    WhenHidden(Dialogs().OpenDialog(TypeDialog::Roulette, delay), onHideComplete);
}

void MainBoard::OpenOfferDialog(state::EventOffer& eventOffer, float delay, Callback onHideComplete) const {
    WhenHidden(Dialogs().Open<dialogs::EventOfferDialog>(TypeDialog::EventOffer, delay, eventOffer), onHideComplete);
}

void MainBoard::OpenBattlePasDialog(float delay, Callback onHideComplete) const {
    // A tap on the button can get in before a closing tutorial asks for the same dialog.
    ui::Dialog* open = Dialogs().SearchDialogByType(TypeDialog::BattlePas);
    // If the dialog is already open, the delay is ignored and the action joins that dialog, so it
    // still runs on closing and no second one appears.
    WhenHidden(open ? open : Dialogs().OpenDialog(TypeDialog::BattlePas, delay), onHideComplete);
}

void MainBoard::OpenMoneyBoxDialog(float delay, Callback onHideComplete) const {
    WhenHidden(Dialogs().OpenDialog(TypeDialog::MoneyBox, delay), onHideComplete);
}

void MainBoard::TryOpenRouletteDialog(float delay, Callback onHideComplete) {
    OpenOrQueue(delay, {this, [this, onHideComplete](float wait) { OpenRouletteDialog(wait, onHideComplete); }});
}

void MainBoard::TryOpenOfferDialog(state::EventOffer& eventOffer, float delay, Callback onHideComplete) {
    // Captured as a Ref and tested, because a plain reference could outlive the offer while the
    // opening waits.
    OpenOrQueue(delay, {this, [this, offer = Ref(eventOffer), onHideComplete](float wait) {
                            // It may have been bought or have ended while this opening waited.
                            if (offer && Root().User().EventOffers().GetEventDataBySku(offer->Sku())) {
                                // When the offer is gone or no longer listed, nothing opens and
                                // onHideComplete does not run.
                                OpenOfferDialog(*offer, wait, onHideComplete);
                            }
                        }});
}

void MainBoard::TryOpenBattlePasDialog(float delay, Callback onHideComplete) {
    // Whether the dialog is already open is tested inside OpenBattlePasDialog, and so only when
    // the wait is over.
    OpenOrQueue(delay, {this, [this, onHideComplete](float wait) { OpenBattlePasDialog(wait, onHideComplete); }});
}

}  // namespace mainboard
