/*
 * Shows the wait for the free spin and lets the player shorten it with a rewarded ad. Update
 * writes the profile's wait to the label, except while a tween is running the label to a new
 * value. After an ad the profile is changed first, and then the dialog is told, which starts that
 * tween.
 */
#include "dialogs/wheel/RouletteAdvertisingPanel.h"

#include "dialogs/wheel/RouletteDialog.h"
#include "engine/scene/Fields.h"
#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "services/ads/AdvertisingManager.h"
#include "state/User.h"

namespace dialogs {

REGISTER_COMPONENT(RouletteAdvertisingPanel);

using frame::Root;

namespace {

constexpr double SecondsPerAd = 7200;

}  // namespace

void RouletteAdvertisingPanel::Describe(Fields& fields) {
    Interactable::Describe(fields);
    DescribeCanvas(fields, GetNode());
    fields("advertisingButton", _advertisingButton);
    fields("timeLabel", _timeLabel);
}

void RouletteAdvertisingPanel::Init(RouletteDialog& dialog) {
    _rouletteDialog = dialog;
    InitSliding(GetNode());
    InitButton();
}

void RouletteAdvertisingPanel::InitButton() {
    Bind(_advertisingButton->GetButton(), {this, &RouletteAdvertisingPanel::ShowAdvertising});
    _advertisingButton->GetAdvertisingStateVisualizer().UpdateState();
}

void RouletteAdvertisingPanel::Update() {
    Interactable::Update();
    // Without this check the profile's value would overwrite the tween's on every update.
    if (!_timeUpdateLtd.IsRunning()) UpdateTimeUntilFreeSpin();
}

bool RouletteAdvertisingPanel::GameObjectClickHandler(Node* selectedObj) {
    // Presses are refused while the panel is sliding or the dialog is busy, so an ad cannot start
    // in the middle of a spin.
    return Interactable::GameObjectClickHandler(selectedObj) && IsShown() && _rouletteDialog->IsAtRest();
}

void RouletteAdvertisingPanel::UpdateTimeUntilFreeSpin() {
    ShowTime(Root().User().Roulette().GetTimeUntilFreeSpin());
}

void RouletteAdvertisingPanel::ForceUpdateTime(float from, float to) {
    _timeUpdateLtd = TweenValue(this, from, to, 0.5f, &RouletteAdvertisingPanel::ShowTime);
}

void RouletteAdvertisingPanel::ShowTime(double seconds) {
    frame::ShowTime(*_timeLabel, seconds, true);
}

void RouletteAdvertisingPanel::ShowAdvertising() {
    services::AdvertisingManager& ads = Root().AdvertisingManager();
    if (!ads.IsRewardedAdReady()) return;
    // Holds the dialog, not this panel, and is bound to the root, so the wait is shortened even if
    // the roulette has closed meanwhile.
    const auto shortenWait = [dialog = _rouletteDialog] {
        state::Roulette& roulette = Root().User().Roulette();
        // Read before the change, as the label runs from this value to the new one.
        const double previousWait = roulette.GetTimeUntilFreeSpin();
        roulette.ChangeTimeUntilFreeSpin(SecondsPerAd);
        if (dialog) dialog->OnShowAdvertisingComplete(previousWait);
    };
    ads.ShowRewardedAd({&Root(), shortenWait}, "roulette");
}

}  // namespace dialogs
