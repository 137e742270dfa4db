/*
 * Drives the safe's door animation and its coin count, which run independently of each other.
 * Opening and closing share _safeAnimationLtd, so at most one door wait is pending. The count is
 * read from the user's money box on each UpdateCount and is not kept here.
 */
#include "dialogs/moneybox/Safe.h"

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "frame/extensions/Animation.h"
#include "state/User.h"

namespace dialogs {

REGISTER_COMPONENT(Safe);

void Safe::Describe(Fields& fields) {
    fields("safeAnimator", _safeAnimator);
    fields("dummyToCoins", _dummyToCoins);
    fields("countLabel", _countLabel);
    fields("safeCanvas", _safeCanvas);
    fields("countCanvas", _countCanvas);
}

void Safe::Init() {
    CloseSafe(false);
    UpdateCount(false);
}

void Safe::OpenSafe(Callback onComplete) {
    // Has to come before the new trigger, because the slot is about to be overwritten.
    _safeAnimationLtd.Cancel(true);
    _safeAnimationLtd = frame::TriggerAndWait(*_safeAnimator, "open", onComplete);
}

void Safe::CloseSafe(bool smoothly, Callback onComplete) {
    _safeAnimationLtd.Cancel(true);
    if (smoothly) {
        _safeAnimationLtd = frame::TriggerAndWait(*_safeAnimator, "close", onComplete);
    } else {
        // Jumps straight to the closed state. There is nothing to wait for, so onComplete runs
        // before CloseSafe returns.
        _safeAnimator->Play("closed_stay");
        onComplete();
    }
}

void Safe::UpdateCount(bool smoothly, Callback onComplete) {
    _countLabel->SetProgress(frame::Root().User().MoneyBox().GetCollectedRewards(), smoothly, 0.4f, 0, "", onComplete);
}

void Safe::SetSortingLayer(std::string_view layer) {
    _safeCanvas->SetSortingLayer(layer);
    _countCanvas->SetSortingLayer(layer);
}

void Safe::SetSortingOrder(int order) {
    _safeCanvas->SetSortingOrder(order);
    _countCanvas->SetSortingOrder(order + 5);
}

}  // namespace dialogs
