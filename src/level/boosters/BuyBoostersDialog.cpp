/*
 * Sells one booster for coins, or offers it for watching an advertisement when that is available.
 * The panels appear in turn, first the advertisement and then the coins, and clicks count once the
 * coins panel is in place. A purchase credits the booster at once, but the button's count changes
 * when the picture lands. Hide sends the panels away one after another.
 */
#include "level/boosters/BuyBoostersDialog.h"

#include "engine/scene/Fields.h"
#include "frame/EnumHelper.h"
#include "frame/MainController.h"
#include "frame/extensions/Transform.h"
#include "level/GameBoard.h"
#include "level/boosters/BoosterNames.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"
#include "ui/adreward/AdvertisingPanel.h"
#include "ui/buttons/BuyCoinsButton.h"
#include "ui/dialog/DialogsController.h"
#include "ui/dialog/SubDialog.h"
#include "ui/panels/CoinsPanel.h"

namespace level {

using frame::Root;

REGISTER_COMPONENT(BuyBoostersDialog);

void BuyBoostersDialog::Describe(Fields& fields) {
    BoosterDialog::Describe(fields);
    fields("coinsPanel", _coinsPanel);
    fields("buyCoinsButton", _buyCoinsButton);
    fields("advertisingPanelDummy", _advertisingPanelDummy);
}

void BuyBoostersDialog::Init(TypeBooster typeBooster) {
    // The price depends on how many of this type were bought in this attempt, so BuyBooster has to
    // record each purchase.
    const int bought = CurrentBoard().GameProgress.GetCountBuyBooster(typeBooster);
    _boosterCost = Root().GameSettings().PriceSettings.GetPriceBooster(typeBooster, bought);
    _buyCoinsButton->SetPrice(_boosterCost);
    Bind(_buyCoinsButton->GetButton(), {this, &BuyBoostersDialog::BuyBooster});

    _coinsPanel->Init();
    // Remembers where the panel belongs before it is moved out to the left; ShowCoinsPanel brings
    // it back to that place.
    _coinsPanelObjectInfo = frame::GameObjectInfo(_coinsPanel->GetNode());
    _coinsPanelObjectInfo.SetHideDirection(frame::Direction::Left);
    _coinsPanelObjectInfo.ReturnToHideAnchoredPosition(true);

    Present(typeBooster, TextsOf(typeBooster).offer);
    _advertisingPanel = ui::AdvertisingPanel::CreateIfAvailable(frame::EnumHelper::ConvertToTypeReward(typeBooster), 1,
                                                                *this, *_advertisingPanelDummy);
}

void BuyBoostersDialog::OnPanelOpened() {
    if (!_advertisingPanel) return ShowCoinsPanel();
    _advertisingPanel->Show(true, {this, &BuyBoostersDialog::ShowCoinsPanel});
}

void BuyBoostersDialog::ShowCoinsPanel() {
    // Hiding may begin while the advertisement is still appearing, and the panel must not come
    // back in then.
    if (WillBeHide) return;
    _coinsPanelObjectInfo.MoveToInitAnchoredPosition(0.3f, 0, Ease::OutBack, {this, [this] { _showCompleted = true; }});
}

bool BuyBoostersDialog::GameObjectClickHandler(Node* selectedObj) {
    // The base handler runs first in either case; its answer counts only after the coins panel has
    // arrived.
    return BoosterDialog::GameObjectClickHandler(selectedObj) && _showCompleted;
}

void BuyBoostersDialog::BuyBooster() {
    state::User& user = Root().User();
    // Without payment nothing below happens and the dialog stays open.
    if (!PayCoins(_boosterCost, "buy_" + BoosterKey(_typeBooster) + "_booster")) return;

    // Its button counts it when it lands.
    user.IncrementCountBooster(_typeBooster, 1, false);
    GameBoard& board = CurrentBoard();
    board.GameProgress.OnBuyBooster(_typeBooster);
    board.GameProgress.OnSpentCoins(_boosterCost);
    board.SetIgnoreTime(2.3f);
    // The user owns this callback because the dialog is gone by the time the picture lands.
    const Callback count(&user, [&user, type = _typeBooster] { user.WasChangeBoosterCount(type, true); });
    // Comes before Hide, as it moves the picture out of the dialog; takeoff is 0.7 s after the
    // hiding time.
    StarFlyBoosterItemToButton(GetHideTime() + 0.7f, 0.8f, count, {});
    Hide(true);
}

// The steps are built from last to first: the coins panel slides out, then the main panel goes,
// then the advertisement if there is one, and then leave finishes. A second call returns false and
// starts nothing.
bool BuyBoostersDialog::Hide(bool needRemove) {
    if (std::exchange(WillBeHide, true)) return false;
    const Callback leave = FinishHiding(needRemove);
    const Callback hideAdvertisingPanel(this, [this, leave] {
        if (!_advertisingPanel) return leave();
        _advertisingPanel->Hide(true, leave);
    });
    const Callback hidePanel(this,
                             [this, hideAdvertisingPanel] { _dialog->HideDialog(true, 0, hideAdvertisingPanel); });
    _coinsPanelObjectInfo.MoveToHideAnchoredPosition(0.3f, 0, Ease::InBack, hidePanel);
    return true;
}

}  // namespace level
