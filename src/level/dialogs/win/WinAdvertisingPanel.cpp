/*
 * Carries the ad offer from the tap to the payment. A tap locks the dialog and stops the dial;
 * when the sector has blinked the ad starts, and its reward callback pays what the dial shows.
 * OnClosedAd unlocks the dialog, and without a reward it also sets the dial swinging so that the
 * offer can be taken again. The flag _wasShownAdvertising is set by the tap and stays set after a
 * reward, which makes the click handler refuse further taps.
 */
#include "level/dialogs/win/WinAdvertisingPanel.h"

#include "engine/controls/Button.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "frame/MainController.h"
#include "level/dialogs/win/MultiplierGenerator.h"
#include "level/dialogs/win/WinDialog.h"
#include "services/ads/AdvertisingManager.h"
#include "state/User.h"
#include "ui/items/GameItem.h"
#include "ui/widgets/AdvertisingStateVisualizer.h"

namespace level {

using frame::Root;

REGISTER_COMPONENT(WinAdvertisingPanel);

void WinAdvertisingPanel::Describe(Fields& fields) {
    Interactable::Describe(fields);
    fields("root", _root);
    fields("button", _button);
    fields("coinGameItem", _coinGameItem);
    fields("advertisingStateVisualizer", _advertisingStateVisualizer);
    fields("countRewardLabel", _countRewardLabel);
    fields("multiplierGenerator", _multiplierGenerator);
}

void WinAdvertisingPanel::Init(WinDialog& winDialog, int rewardCount) {
    _winDialog = winDialog;
    _rewardCount = rewardCount;
    InitSliding(*_root, 150);
    Bind(*_button, {this, &WinAdvertisingPanel::OnClickButton});

    _multiplierGenerator->Init();
    _multiplierGenerator->OnChangeMultiplier.Subscribe(
        this, [this](int) { _countRewardLabel->SetText(std::to_string(GetCurrentReward())); });
    // The dial raised its first change inside its own Init, before the subscription above, so the
    // starting text has to be set here.
    _countRewardLabel->SetText("+" + std::to_string(GetCurrentReward()));
    _advertisingStateVisualizer->UpdateState();
}

int WinAdvertisingPanel::GetCurrentReward() const {
    // With a base of 50 and the arrow in an x3 band this gives 150.
    return _multiplierGenerator->GetCurrentMultiplier() * _rewardCount;
}

void WinAdvertisingPanel::MoveCountRewardLabelToCenter() {
    _moveRewardLabelLtd = TweenMoveLocalX(_countRewardLabel->GetNode(), 0, 0.4f).Eased(Ease::InBack);
}

bool WinAdvertisingPanel::GameObjectClickHandler(Node* selectedObj) {
    return Interactable::GameObjectClickHandler(selectedObj) && !_wasShownAdvertising && IsShown() &&
           _winDialog->TakesInput();
}

void WinAdvertisingPanel::OnClickButton() {
    if (!Root().AdvertisingManager().IsRewardedAdReady()) return;
    // The panel can be on screen before the reveal has ended, so the rewards are first brought to
    // their final counts.
    if (!_winDialog->AllAnimationsCompleted) _winDialog->SpeedUpDialog();
    _wasShownAdvertising = true;
    _advertisingStateVisualizer->LockUpdateState = true;
    SetIgnoreTime(0.5f);
    // Or continue could close the dialog while the dial blinks, and the ad would start over the next level.
    _winDialog->Lock();
    _multiplierGenerator->StopMove({this, &WinAdvertisingPanel::ShowAdvertising});
}

void WinAdvertisingPanel::ShowAdvertising() {
    services::AdvertisingManager& ads = Root().AdvertisingManager();
    // The ad may have stopped being ready during the blink. Going through OnClosedAd releases the
    // lock taken by the tap.
    if (!ads.IsRewardedAdReady()) return OnClosedAd(false);
    // The handler and the amount are copied, so the payment does not need the panel or the dial to
    // exist any more.
    const auto pay = [onReward = OnReward, reward = GetCurrentReward()] {
        onReward ? onReward(reward) : Root().User().IncrementCountCoins(reward, true);
    };
    ads.ShowRewardedAd({&Root(), pay}, "win_dialog", {this, &WinAdvertisingPanel::OnClosedAd});
}

void WinAdvertisingPanel::OnClosedAd(bool needReward) {
    _winDialog->Unlock();
    if (needReward) return;
    _wasShownAdvertising = false;
    _advertisingStateVisualizer->LockUpdateState = false;
    _multiplierGenerator->ContinueMove();
}

}  // namespace level
