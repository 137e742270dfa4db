/*
 * Mirrors the state of the user's money box. The time label is rewritten on Update, whereas the
 * ring moves when UpdateProgress is called and the count label is set in Init. MoveCoins animates
 * a clone, so the ring's own coin stays where it is. Blinking keeps itself going through a delayed
 * call held in _blinkLtd.
 */
#include "dialogs/moneybox/Progress.h"

#include "engine/scene/Fields.h"
#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "state/User.h"

namespace dialogs {

REGISTER_COMPONENT(Progress);

using frame::Root;

void Progress::Describe(Fields& fields) {
    fields("timeLabel", _timeLabel);
    fields("progress", _progress);
    fields("coinItem", _cointItem);
    fields("blink", _blink);
    fields("countLabel", _countLabel);
    fields("timeCanvas", _timeCanvas);
    fields("progressCanvas", _progressCanvas);
    fields("countCanvas", _countCanvas);
}

void Progress::Init() {
    _countLabel->SetText(std::to_string(state::MoneyBox::GetMinimumCollectedProgress()));
    if (Root().User().MoneyBox().GetEnableBanner()) EnableBlink();
}

void Progress::Update() {
    const double remaining = Root().User().MoneyBox().GetRemainingTimeToReward();
    frame::ShowTime(*_timeLabel, remaining, true);
}

void Progress::UpdateProgress(Action<bool> onComplete) {
    const float progress = Root().User().MoneyBox().GetProgress();
    _progress->SetProgress(progress);
    // The exchange stores the new value and returns the old one, so a fall in progress means that
    // a cycle has ended: 0.9 followed by 0.1 gives true, 0.1 followed by 0.4 gives false.
    onComplete(progress < std::exchange(_previousProgress, progress));
}

void Progress::MoveCoins(Node& parent, float delay, Callback onComplete) {
    ui::GameItem& coin = _cointItem->CloneItem();
    const auto land = [&coin, onComplete] {
        onComplete();
        coin.Vanish();
    };
    coin.SetDeltaSortingOrder(5);
    coin.SetParent(parent);
    coin.EnableTrail();
    coin.SetScale(0.4f, 0.4f, delay);
    coin.MoveCurveToLocalPosition(Vec2(0), 0.4f, delay, {&coin, land});
}

void Progress::EnableBlink() {
    _blink->Play();
    // Each blink books the next one. Cancelling this slot breaks the chain but leaves a blink that
    // has already started alone.
    _blinkLtd = DelayedCall(this, 5, &Progress::EnableBlink);
}

void Progress::SetSortingLayer(std::string_view layer) {
    for (const auto& canvas : {_timeCanvas, _progressCanvas, _countCanvas}) canvas->SetSortingLayer(layer);
    _cointItem->SetSortingLayer(layer);
}

// The steps of 5 stack the parts: an order of 100 puts the time at 100, the ring at 105, the coin
// at 110 and the count at 115.
void Progress::SetSortingOrder(int order) {
    _timeCanvas->SetSortingOrder(order);
    _progressCanvas->SetSortingOrder(order + 5);
    _cointItem->SetSortingOrder(order + 10);
    _countCanvas->SetSortingOrder(order + 15);
}

}  // namespace dialogs
