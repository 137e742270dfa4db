/*
 * Keeps the season button in step with the pass: prizes waiting, progress to the next link and
 * time left. Init fills everything in without animation, OnUpdate animates count and progress
 * after a key has landed, and Update refreshes the time in each frame.
 */
#include "mainboard/home/buttons/BattlePasButton.h"

#include "engine/scene/Fields.h"
#include "frame/CommonFunctions.h"
#include "frame/MainController.h"
#include "state/User.h"

namespace mainboard {

REGISTER_COMPONENT(BattlePasButton);

namespace {

state::BattlePas& Pass() {
    return frame::Root().User().BattlePas();
}

}  // namespace

void BattlePasButton::Describe(Fields& fields) {
    FeatureButton::Describe(fields);
    fields("counter", _counter);
    fields("progressFilled", _progressFilled);
    fields("remainingActiveTimeLabel", _remainingActiveTimeLabel);
    fields("dummyToKey", _dummyToKey);
}

void BattlePasButton::Init() {
    UpdateCountAvailablePrizes(false);
    UpdateProgress(false);
    // Called directly so that the label does not show its template text until the first frame.
    Update();
}

void BattlePasButton::OnUpdate() {
    UpdateCountAvailablePrizes(true);
    UpdateProgress(true);
}

void BattlePasButton::Update() {
    frame::ShowTime(*_remainingActiveTimeLabel, Pass().GetRemainingActiveTime(), false);
}

void BattlePasButton::UpdateCountAvailablePrizes(bool smoothly) const {
    _counter->SetCount(static_cast<int>(Pass().GetAvailablePrizeData().size()), smoothly);
}

void BattlePasButton::UpdateProgress(bool smoothly) {
    constexpr float time = 0.3f;
    const auto [linkId, keys] = Pass().GetDataForUpdateButton();
    const int need = state::BattlePas::GetNeedProgressForUnlockChainLink(linkId);
    const float fill = GetOptimalProgressFilled(frame::CalculateProgress(keys, need));
    // Within the same link the bar moves straight to its new value.
    if (linkId <= _lastChainLinkId) return _progressFilled->SetProgress(fill, smoothly, time);

    // Stored before the animation starts, so an update during it does not run the bar full a
    // second time.
    _lastChainLinkId = linkId;
    // Going from 0.8 on one link to 0.2 on the next, the bar fills to 1, drops to 0 at once and
    // then rises to 0.2, so it never runs backwards.
    _progressFilled->SetProgress(1, smoothly, time, 0, {this, [this, fill, smoothly] {
                                                            _progressFilled->SetProgress(0);
                                                            _progressFilled->SetProgress(fill, smoothly, time);
                                                        }});
}

}  // namespace mainboard
