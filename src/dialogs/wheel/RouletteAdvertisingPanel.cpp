#include "dialogs/wheel/RouletteAdvertisingPanel.h"

#include "dialogs/wheel/RouletteDialog.h"
#include "engine/scene/Fields.h"
#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "frame/extensions/Transform.h"
#include "services/ads/AdvertisingManager.h"
#include "state/User.h"

namespace dialogs {

REGISTER_COMPONENT(RouletteAdvertisingPanel);

using frame::Root;

namespace {

constexpr double SecondsPerAd = 7200;
constexpr float SqueezedWidth = 0.8f;

}  // namespace

void RouletteAdvertisingPanel::Describe(Fields& fields) {
    Interactable::Describe(fields);
    DescribeCanvas(fields, GetNode());
    fields("advertisingButton", _advertisingButton);
    fields("timeLabel", _timeLabel);
}

void RouletteAdvertisingPanel::Init(RouletteDialog& dialog) {
    _rouletteDialog = dialog;
    _gameObjectInfo = frame::GameObjectInfo(GetNode());
    _gameObjectInfo.SetHideDirection(frame::Direction::Down);
    InitButton();
}

void RouletteAdvertisingPanel::InitButton() {
    Bind(_advertisingButton->GetButton(), {this, &RouletteAdvertisingPanel::ShowAdvertising});
    _advertisingButton->GetAdvertisingStateVisualizer().UpdateState();
}

void RouletteAdvertisingPanel::Update() {
    Interactable::Update();
    if (!_timeUpdateLtd.IsRunning()) UpdateTimeUntilFreeSpin();
}

bool RouletteAdvertisingPanel::GameObjectClickHandler(Node* selectedObj) {
    return Interactable::GameObjectClickHandler(selectedObj) && _isShow && !_rouletteDialog->SpinningNow &&
           !_rouletteDialog->WillBeHide;
}

void RouletteAdvertisingPanel::UpdateTimeUntilFreeSpin() {
    ShowTime(Root().User().Roulette().GetTimeUntilFreeSpin());
}

void RouletteAdvertisingPanel::ForceUpdateTime(float from, float to) {
    _timeUpdateLtd = TweenValue(this, from, to, 0.5f, &RouletteAdvertisingPanel::ShowTime);
}

void RouletteAdvertisingPanel::ShowTime(double seconds) {
    _timeLabel->SetText(frame::TimeString(static_cast<int>(seconds), true));
}

void RouletteAdvertisingPanel::ShowAdvertising() {
    services::AdvertisingManager& ads = Root().AdvertisingManager();
    if (!ads.IsRewardedAdReady()) return;
    const auto shortenWait = [dialog = _rouletteDialog] {
        state::Roulette& roulette = Root().User().Roulette();
        const double previousWait = roulette.GetTimeUntilFreeSpin();
        roulette.ChangeTimeUntilFreeSpin(SecondsPerAd);
        if (dialog) dialog->OnShowAdvertisingComplete(previousWait);
    };
    ads.ShowRewardedAd({&Root(), shortenWait}, "roulette");
}

void RouletteAdvertisingPanel::Show(bool smoothly, Callback onComplete) {
    _scaleLtd.Cancel();
    _isShow = true;
    if (!smoothly) {
        _gameObjectInfo.ReturnToInitLocalPosition();
        return onComplete();
    }
    GetNode().SetLocalScaleX(SqueezedWidth);
    _scaleLtd = TweenScaleX(GetNode(), 1, 0.4f).Eased(Ease::OutBack);
    _gameObjectInfo.MoveToInitLocalPosition(0.3f, 0, Ease::OutBack, onComplete);
}

void RouletteAdvertisingPanel::Hide(bool smoothly, Callback onComplete) {
    _scaleLtd.Cancel();
    _isShow = false;
    if (!smoothly) {
        _gameObjectInfo.ReturnToHideLocalPosition(false);
        return onComplete();
    }
    _scaleLtd = TweenScaleX(GetNode(), SqueezedWidth, 0.2f).Eased(Ease::InBack);
    _gameObjectInfo.MoveToHideLocalPosition(0.3f, 0, Ease::InBack, onComplete);
}

}  // namespace dialogs
