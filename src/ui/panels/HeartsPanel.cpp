/*
 * Shows the heart count from change events but the timer by polling, since the remaining time
 * moves without an event. `Init` draws the count, subscribes and lets `Update` start working.
 */
#include "ui/panels/HeartsPanel.h"

#include "engine/scene/Fields.h"
#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "frame/TextManager.h"
#include "state/User.h"

namespace ui {

REGISTER_COMPONENT(HeartsPanel);

namespace {

constexpr int FullHeartsTextId = 52;

}  // namespace

void HeartsPanel::Describe(Fields& fields) {
    DescribeButton(fields);
    DescribeCanvas(fields, GetNode());
    fields("countLabel", _countLabel);
    fields("label", _label);
    fields("heartIcon", _heartIcon);
    fields("unlimitedIcon", _unlimitedIcon);
    fields("heartDummy", _heartDummy);
}

void HeartsPanel::Init() {
    _isInitialized = true;
    _initScaleHeartIcon = _heartIcon->LocalScale();
    UpdateCountHearts(false);
    frame::Root().User().OnChangeHeartsCount.Subscribe(this, &HeartsPanel::UpdateCountHearts);
}

void HeartsPanel::UpdateCountHearts(bool smoothly) {
    _countLabel->SetProgress(frame::Root().User().GetCountHearts(), smoothly);
}

void HeartsPanel::PlayBlink() {
    // Both targets come from the scale stored in `Init`, not the current one, so a blink that
    // interrupts another cannot leave the icon smaller.
    PlayScaleSteps(*this, _blinkLtd, *_heartIcon, {{_initScaleHeartIcon - 0.1f, 0.1f}, {_initScaleHeartIcon, 0.1f}});
}

void HeartsPanel::Update() {
    // Frames may pass before the owner calls `Init`; until then the icons and texts stay as they
    // are in the scene.
    if (!_isInitialized) return;
    const state::User& user = frame::Root().User();
    const bool unlimited = user.GetUnlimitedHeartsTime() > 0;
    _unlimitedIcon->SetActive(unlimited);
    _countLabel->GetNode().SetActive(!unlimited);
    const double time = unlimited ? user.GetUnlimitedHeartsTime() : user.GetTimeToRegenerateHeart();
    // The test uses the uncut value: with 0.5 s left the label still shows a time, of 0 whole
    // seconds, and the full-hearts text waits for 0.
    _label->SetText(time > 0 ? frame::TimeString(static_cast<int>(time), false) : frame::Tr(FullHeartsTextId));
}

}  // namespace ui
