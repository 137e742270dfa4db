/*
 * Fills in the two offers, binds their buttons, and adds an advertising panel if one can be
 * created. A purchase that succeeds ends in Hide, which closes in steps: the dialog first, then
 * the advertising panel, then the base class's own finish. The panel may be null for the whole
 * life of the dialog, so each use of it is checked.
 */
#include "level/dialogs/BuyHeartsDialog.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "frame/MainController.h"
#include "frame/TextManager.h"
#include "state/User.h"
#include "state/offers/OffersController.h"
#include "ui/adreward/AdvertisingPanel.h"
#include "ui/buttons/BuyCoinsButton.h"
#include "ui/buttons/BuyCombinationsButton.h"
#include "ui/dialog/DialogsController.h"

namespace level {

using frame::Root;

REGISTER_COMPONENT(BuyHeartsDialog);

namespace {

constexpr std::string_view UnlimitedHeartsSku = "com.durnavel.orvanta_unlimited_hearts_3600";
constexpr int CountHearts = 3, PriceThreeHearts = 1500;
constexpr int HoursTextId = 55;

}  // namespace

void BuyHeartsDialog::Describe(Fields& fields) {
    PanelDialog::Describe(fields);
    fields("buyThreeHeartsLabel", _buyThreeHeartsLabel);
    fields("buyUnlimitedHeartsLabel", _buyUnlimitedHeartsLabel);
    fields("buyThreeHeartsButton", _buyThreeHeartsButton);
    fields("buyCombinationsButton", _buyCombinationsButton);
    fields("fade", _fade);
    fields("advertisingPanelDummy", _advertisingPanelDummy);
}

void BuyHeartsDialog::Init() {
    _buyThreeHeartsLabel->SetText("x" + std::to_string(CountHearts));
    _buyThreeHeartsButton->SetPrice(PriceThreeHearts);
    Bind(_buyThreeHeartsButton->GetButton(), {this, &BuyHeartsDialog::BuyThreeHearts});

    _buyUnlimitedHeartsLabel->SetText("1" + frame::Tr(HoursTextId));
    const auto offer = Root().OffersController().GetOfferBySky(UnlimitedHeartsSku);
    // Without an offer for this product the button is switched off and its Init skipped, as there
    // would be nothing to dereference.
    _buyCombinationsButton->GetNode().SetActive(static_cast<bool>(offer));
    if (offer) _buyCombinationsButton->Init(*offer);
    _buyCombinationsButton->BindTo(*this, {this, &BuyHeartsDialog::BuyUnlimitedHearts});

    // The fade is on from a count of two dialogs upward, and off when the count is 1.
    _fade->SetActive(Root().DialogsController().GetCountDialogs() > 1);
    _advertisingPanel =
        ui::AdvertisingPanel::CreateIfAvailable(state::TypeReward::Heart, CountHearts, *this, *_advertisingPanelDummy);
}

void BuyHeartsDialog::OnPanelOpened() {
    if (_advertisingPanel) _advertisingPanel->Show(true);
}

bool BuyHeartsDialog::Hide(bool needRemove) {
    // A second call while the dialog is already leaving returns false, so the closing steps run
    // just once.
    if (std::exchange(WillBeHide, true)) return false;
    const Callback leave = FinishHiding(needRemove);
    // Runs after the dialog itself has gone. With a panel, `leave` waits for the panel to hide as
    // well, which is why GetHideTime gives 0.6 instead of 0.3; without one it is called right
    // away.
    const auto hideAdvertisingPanel = [this, leave] {
        _advertisingPanel ? _advertisingPanel->Hide(true, leave) : leave();
    };
    _dialog->HideDialog(true, 0, {this, hideAdvertisingPanel});
    return true;
}

void BuyHeartsDialog::BuyThreeHearts() {
    // A refused payment leaves the dialog open and gives no hearts.
    if (!PayCoins(PriceThreeHearts, "buy_three_hearts")) return;
    Root().User().IncrementCountHearts(CountHearts, true);
    Hide(true);
}

void BuyHeartsDialog::BuyUnlimitedHearts() {
    // The dialog stays open until the purchase calls back. No hearts are credited here.
    _buyCombinationsButton->Buy({this, [this] { Hide(true); }});
}

}  // namespace level
