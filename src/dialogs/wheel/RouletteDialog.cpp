/*
 * Runs the roulette: it shows a wheel with a free or a coin spin, and after a free spin swaps in
 * the gold wheel if the catalogue has its offer. Each spin draws the prize and puts it into the
 * profile first; the wheel then turns to the sector already chosen, and the counter and the
 * sector's item are refreshed when it arrives. Opening and closing are chains of callbacks, in
 * which each part moves after the one before it. The advertising panel exists only while there is
 * a wait to shorten, so its users check for null.
 */
#include "dialogs/wheel/RouletteDialog.h"

#include "dialogs/rewards/RewardItems.h"
#include "dialogs/wheel/RouletteAdvertisingPanel.h"
#include "dialogs/wheel/Wheel.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "state/User.h"
#include "state/offers/OffersController.h"
#include "ui/buttons/BuyCoinsButton.h"
#include "ui/buttons/BuyCombinationsButton.h"
#include "ui/dialog/DialogsController.h"

namespace dialogs {

REGISTER_COMPONENT(RouletteDialog);

using frame::Root;

namespace {

constexpr float SpinTime = 5;
constexpr float FullTurnsAngle = 7 * 360;

// Looked up on each use, so nothing here keeps a reference to the profile's record.
state::Roulette& Record() {
    return Root().User().Roulette();
}

/// Draws a sector and puts its prize into the profile.
int DrawPrize(const state::RewardsData& sectors, bool needUpdate) {
    // The index serves both the prize and the wheel's angle, so the order of the rewards must
    // match the order of the sectors.
    const int index = Random::Shared().Range(0, static_cast<int>(sectors.Rewards.size()));
    Root().User().ApplyReward(sectors.Rewards[index], needUpdate);
    return index;
}

}  // namespace

void RouletteDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("dummyToWheel", _dummyToWheel);
    fields("closeButton", _closeButton);
    fields("freeSpinButton", _freeSpinButton);
    fields("coinsSpinButton", _coinsSpinButton);
    fields("buyCombinationsButton", _buyCombinationsButton);
    fields("dummyToAdvertisingPanel", _dummyToAdvertisingPanel);
}

void RouletteDialog::Init() {
    _offerSettings = Root().OffersController().GetOfferBySky(GoldSpinSku);
    InitButtons();
    CreateWheel("Prefabs/Dialogs/Roulette/WheelSimple");
    if (!Record().IsHaveFreeSpin()) CreateAdvertisingPanel();
}

void RouletteDialog::InitButtons() {
    CloseOn(_closeButton->GetButton());
    Bind(_freeSpinButton->GetButton(), {this, &RouletteDialog::FreeSpin});
    Bind(_coinsSpinButton->GetButton(), {this, &RouletteDialog::CoinsSpin});
    // Hidden without animation, so that the opening chain can bring in the ones that are needed.
    for (const auto& button : {_closeButton, _freeSpinButton, _coinsSpinButton}) button->HideScale(false);
    _coinsSpinButton->GetBuyCoinsButton()->SetPrice(state::Roulette::GetSpinCost());

    // A catalogue without the gold spin still has a wheel, only no paid spin.
    if (_offerSettings) _buyCombinationsButton->Init(*_offerSettings);
    _buyCombinationsButton->BindTo(*this, {this, &RouletteDialog::RealSpin});
    _buyCombinationsButton->Hide(false);
}

void RouletteDialog::CreateWheel(std::string_view prefab) {
    _wheel = Prefab(std::string(prefab)).Instantiate<Wheel>(*_dummyToWheel);
    _wheel->Init(*this);
    _wheel->Hide(false);
}

void RouletteDialog::CreateGoldWheel() {
    // Covers the whole change: the new wheel's 0.3 delay and 0.6 of movement add up to 0.9.
    SetIgnoreTime(0.9f);
    _wheel->Hide(true, 0.4f);
    // Replaces _wheel while the old wheel is still hiding, so from here on spins and rewards refer
    // to the gold one.
    CreateWheel("Prefabs/Dialogs/Roulette/WheelGold");
    _wheel->Show(true, 0.6f, 0.3f, {this, [this] { _buyCombinationsButton->Show(true); }});
}

void RouletteDialog::CreateAdvertisingPanel() {
    const Prefab prefab("Prefabs/Dialogs/Roulette/AdvertisingPanel");
    _advertisingPanel = prefab.Instantiate<RouletteAdvertisingPanel>(*_dummyToAdvertisingPanel);
    _advertisingPanel->Init(*this);
    // Five above the dialog: at a dialog order of 20 the panel gets 25.
    _advertisingPanel->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 5);
    _advertisingPanel->Hide(false);
}

void RouletteDialog::OnShownComplete() {
    Record().OnWasTheFirstShow();
    // The callbacks are built from last to first, since each needs the next. They run as wheel,
    // spin button, panel, close button.
    const Callback showClose{this, [this] {
                                 _isOpen = true;
                                 _closeButton->ShowScale(true);
                             }};
    const Callback showPanel{this, [=, this] { ShowAdvertisingChestPanel(showClose); }};
    _wheel->Show(true, 0.4f, 0, {this, [=, this] { ShowSpinButton(showPanel); }});
}

bool RouletteDialog::Hide(bool needRemove) {
    // Unlike the first call, a repeated one answers false and does not start the chain again.
    if (std::exchange(WillBeHide, true)) return false;
    _closeButton->HideScale(true);
    const Callback leave = FinishHiding(needRemove);
    const Callback hideWheel{this, [=, this] { _wheel->Hide(true, 0.2f, leave); }};
    HideAdvertisingChestPanel(true, {this, [=, this] { HideSpinButton(hideWheel); }});
    return true;
}

void RouletteDialog::ShowAdvertisingChestPanel(Callback onComplete) {
    // Without a panel the callback runs at once; otherwise the chain would stop here and the close
    // button would never appear.
    _advertisingPanel ? _advertisingPanel->Show(true, onComplete) : onComplete();
}

void RouletteDialog::HideAdvertisingChestPanel(bool smoothly, Callback onComplete) {
    _advertisingPanel ? _advertisingPanel->Hide(smoothly, onComplete) : onComplete();
}

void RouletteDialog::ShowSpinButton(Callback onComplete) {
    (Record().IsHaveFreeSpin() ? _freeSpinButton : _coinsSpinButton)->ShowScale(true, 0, onComplete);
}

void RouletteDialog::HideSpinButton(Callback onComplete) {
    // Three parts report back: two spin buttons and the purchase button. The hidden ones count
    // too, so a further button here means a higher number, or the wheel would start to leave too
    // early.
    const Callback done = Countdown(3, onComplete);
    for (const auto& button : {_freeSpinButton, _coinsSpinButton}) button->HideScale(button->IsShown(), 0, done);
    _buyCombinationsButton->Hide(_buyCombinationsButton->IsShown(), done);
}

bool RouletteDialog::GameObjectClickHandler(Node* selectedObj) {
    return Dialog::GameObjectClickHandler(selectedObj) && IsAtRest();
}

void RouletteDialog::FreeSpin() {
    _freeSpinButton->HideScale(true);
    // The free spin is marked as used before the prize is drawn, so closing the dialog during the
    // spin does not bring it back.
    Record().OnStartFreeSpin();
    PlaySpin(TypeSpin::Free);
}

void RouletteDialog::CoinsSpin() {
    // If the payment fails, the button stays and no prize is drawn.
    if (!PayCoins(state::Roulette::GetSpinCost(), "roulette_spin")) return;
    _coinsSpinButton->HideScale(true);
    PlaySpin(TypeSpin::Coin);
}

void RouletteDialog::RealSpin() {
    // The purchase may be confirmed after the dialog has closed, so the callback is bound to the
    // root and carries a copy of the sectors. It then draws the prize without a wheel and asks for
    // the update itself, as no landing will refresh the counter.
    const auto onBought = [self = Ref(this), sectors = _wheel->RewardsData] {
        if (self && !self->WillBeHide) {
            self->_buyCombinationsButton->Hide(true);
            self->PlaySpin(TypeSpin::Real);
        } else {
            DrawPrize(sectors, true);
        }
    };
    _buyCombinationsButton->Buy({&Root(), onBought});
}

void RouletteDialog::PlaySpin(TypeSpin type) {
    SpinningNow = true;
    // The profile has the prize before the wheel moves, so leaving during the spin loses nothing.
    // The `false` holds the update back until ApplyReward, or the counter would give the result
    // away.
    const int index = DrawPrize(_wheel->RewardsData, false);
    const Callback finish{this, [=, this] { PlaySpinComplete(type); }};
    // If a sector were 45 degrees wide, index 3 would give -135 - 2520 = -2655: seven full turns
    // and three sectors more.
    _wheel->StartRotation(-Wheel::SectorAngle * static_cast<float>(index) - FullTurnsAngle, SpinTime,
                          {this, [=, this] { ApplyReward(index); }},
                          {this, [=, this] { UpdateRewardItem(index, finish); }});
}

// Gives no prize itself, since DrawPrize has done so; it shows the prize on the counter and on the
// wheel.
void RouletteDialog::ApplyReward(int index) {
    RouletteRewardItem& item = *_wheel->RewardItems[index];
    RefreshCounter(item.RewardItem().GetTypeItem());
    item.Highlight();
}

void RouletteDialog::UpdateRewardItem(int index, Callback onComplete) {
    _wheel->RewardItems[index]->Renew(onComplete);
}

void RouletteDialog::PlaySpinComplete(TypeSpin type) {
    SpinningNow = false;
    switch (type) {
        // A free spin leads to the gold wheel, whose purchase button appears after the change.
        // Without the offer the same wheel goes on with coin spins.
        case TypeSpin::Free: return _offerSettings ? CreateGoldWheel() : _coinsSpinButton->ShowScale(true);
        case TypeSpin::Coin: return _coinsSpinButton->ShowScale(true);
        case TypeSpin::Real: return _buyCombinationsButton->Show(true);
    }
}

void RouletteDialog::OnShowAdvertisingComplete(double previousWait) {
    if (WillBeHide || !_advertisingPanel) return;
    _advertisingPanel->ForceUpdateTime(static_cast<float>(previousWait),
                                       static_cast<float>(Record().GetTimeUntilFreeSpin()));
    // If a wait remains, the running label is all that changes.
    if (!Record().IsHaveFreeSpin()) return;

    SetIgnoreTime(1);
    // The reference is cleared once the panel has slid away, so a later Hide goes straight on to
    // the buttons.
    _advertisingPanel->Hide(true, {this, [this] { _advertisingPanel = {}; }});
    // The free spin button appears only after the coin button has gone, so the two are not offered
    // together.
    _coinsSpinButton->HideScale(true, 0, {this, [this] { _freeSpinButton->ShowScale(true); }});
}

}  // namespace dialogs
