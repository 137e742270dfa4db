/*
 * Offers 30 more units of level time by two routes that meet in AddTime: BuyTime after a payment,
 * and ShowAdvertising through the ad's reward callback. AddTime extends the level, records the
 * purchase and hides the dialog. The close button takes neither route and goes to FinishLevel,
 * which wins the level.
 */
#include "level/dialogs/TimeIsOver.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "level/GameBoard.h"
#include "services/ads/AdvertisingManager.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"
#include "ui/buttons/AdvertisingButton.h"
#include "ui/buttons/BuyCoinsButton.h"
#include "ui/dialog/DialogsController.h"
#include "ui/widgets/AdvertisingStateVisualizer.h"

namespace level {

using frame::Root;

REGISTER_COMPONENT(TimeIsOver);

namespace {

constexpr float AdditionalTime = 30;

}  // namespace

void TimeIsOver::Describe(Fields& fields) {
    PanelDialog::Describe(fields);
    fields("buyTimeButton", _buyTimeButton);
    fields("advertisingButton", _advertisingButton);
}

void TimeIsOver::Init() {
    Bind(_buyTimeButton->GetButton(), {this, &TimeIsOver::BuyTime});
    Bind(_advertisingButton->GetButton(), {this, &TimeIsOver::ShowAdvertising});
    _advertisingButton->GetAdvertisingStateVisualizer().UpdateState();
    // The price depends on how many times time was bought before in this progress. It is read once
    // and kept, so the amount charged in BuyTime is the one on the button.
    const int countBuy = CurrentBoard().GameProgress.GetCountBuyAdditionalTime();
    _priceBuyAdditionalTime = Root().GameSettings().PriceSettings.GetPriceAdditionalTime(countBuy);
    _buyTimeButton->SetPrice(_priceBuyAdditionalTime);
}

void TimeIsOver::OnShownComplete() {
    PanelDialog::OnShownComplete();
    _animator->SetTrigger("show");
}

void TimeIsOver::FinishLevel() {
    Hide(true);
    CurrentBoard().WinLevel();
}

void TimeIsOver::BuyTime() {
    // When the coins are not paid, nothing is recorded and the dialog stays open for another
    // choice.
    if (!PayCoins(_priceBuyAdditionalTime, "buy_additional_time")) return;
    CurrentBoard().GameProgress.OnSpentCoins(_priceBuyAdditionalTime);
    AddTime();
}

void TimeIsOver::AddTime() {
    CurrentBoard().AddTimeToLevelComplete(AdditionalTime);
    // An ad is recorded here as a purchase too, while spent coins are reported in BuyTime alone.
    CurrentBoard().GameProgress.OnBuyAdditionalTime();
    Hide(true);
}

void TimeIsOver::ShowAdvertising() {
    services::AdvertisingManager& ads = Root().AdvertisingManager();
    if (!ads.IsRewardedAdReady()) return;
    // The ad takes a moment to cover the screen, and a tap on close in that moment would end the level under it.
    Lock();
    // The closing callback unlocks whatever its argument says, so an ad closed without a reward
    // leaves the dialog usable.
    ads.ShowRewardedAd({this, &TimeIsOver::AddTime}, "time_is_over_dialog", {this, [this](bool) { Unlock(); }});
}

}  // namespace level
