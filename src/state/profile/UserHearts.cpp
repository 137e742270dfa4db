/*
 * Runs the heart count with its regeneration timer, and the time of unlimited hearts. Changes to
 * the count end in `HeartsChanged`, which settles the timer before it updates the label. For
 * unlimited hearts, `_data.unlimitedHeartsTime` is the real remainder and
 * `_addedUnlimitedHeartsTime` is the part that the display has yet to count up.
 */
#include "engine/animation/Tween.h"
#include "state/User.h"
#include "state/profile/Counting.h"

namespace state {

namespace {

constexpr int BaseMaxHearts = 5;
constexpr float CountUpTime = 0.5f;

}  // namespace

int User::GetMaxCountHearts() const {
    return BaseMaxHearts + (_battlePas.IsGoldPassWasPurchased() ? 1 : 0);
}

// A timer of 0 stands still. One already running is kept, so losing a second heart does not
// restart the wait for the first.
void User::SettleHeartTimer() {
    if (_data.hearts >= GetMaxCountHearts()) {
        _data.timeToRegenerateHeart = 0;
    } else if (_data.timeToRegenerateHeart <= 0) {
        _data.timeToRegenerateHeart = GetNeedTimeToRegenerateHearts();
    }
}

void User::HeartsChanged(bool needUpdateLabel) {
    SettleHeartTimer();
    if (needUpdateLabel) WasChangeHeartsCount(true);
    MarkDirty();
}

void User::IncrementCountHearts(int delta, bool needUpdateLabel) {
    if (delta == 0) return;
    AddTo(_data.hearts, delta);
    HeartsChanged(needUpdateLabel);
}

void User::DecrementCountHearts(int delta, bool needUpdateLabel) {
    // Notes that a heart is owed: `LevelPassed` and `LevelCancelled` give it back, and
    // `LevelFailed` forfeits it.
    _needHeartBack = true;
    TakeFrom(_data.hearts, delta);
    HeartsChanged(needUpdateLabel);
}

void User::SetCountHearts(int count) {
    _data.hearts = ClampCount(count);
    HeartsChanged(true);
}

void User::TryIfNeedForceRegenerateHeart() {
    HeartsChanged(false);
}

void User::UpdateTimeToRegenerateHearts(double deltaTime) {
    double& timer = _data.timeToRegenerateHeart;
    if (_data.hearts >= GetMaxCountHearts() || timer < 0) timer = 0;
    // `IncrementCountHearts` restarts the timer through `SettleHeartTimer`, so a long absence can
    // give several hearts. If a heart takes 1800 s and 600 s are left, 3000 s give one after 600
    // s, another after 1800 s more, and leave 1200 s on the timer. At the maximum the timer
    // becomes 0, which ends the loop.
    while (deltaTime > 0 && timer > 0) {
        const double step = std::min(deltaTime, timer);
        deltaTime -= step;
        timer -= step;
        if (timer <= 0) IncrementCountHearts(1, true);
    }
}

void User::WasChangeHeartsCount(bool smoothly) {
    if (smoothly && _addedUnlimitedHeartsTime > 0) {
        TweenValue(this, static_cast<float>(_addedUnlimitedHeartsTime), 0, CountUpTime,
                   [this](float left) { _addedUnlimitedHeartsTime = left; });
    } else {
        _addedUnlimitedHeartsTime = 0;
    }
    OnChangeHeartsCount(smoothly);
}

double User::GetUnlimitedHeartsTime() const {
    // With 600 s left and 900 s just added, this starts at 600 and climbs to 1500 as the tween
    // takes the added part to 0.
    return ClampSeconds(_data.unlimitedHeartsTime - _addedUnlimitedHeartsTime);
}

void User::ChangeUnlimitedHeartsTime(double time, bool needUpdateLabel) {
    _data.unlimitedHeartsTime = ClampSeconds(time);
    if (needUpdateLabel) WasChangeHeartsCount(true);
    MarkDirty();
}

void User::AddUnlimitedHeartsTime(double delta, bool needUpdateLabel) {
    if (delta != 0) ChangeUnlimitedHeartsTime(_data.unlimitedHeartsTime + delta, needUpdateLabel);
}

void User::IncrementUnlimitedHeartsTime(double time, bool needUpdateLabel) {
    // Set before the change below, because `WasChangeHeartsCount` starts its tween from this
    // value.
    _addedUnlimitedHeartsTime = ClampSeconds(_addedUnlimitedHeartsTime + time);
    ChangeUnlimitedHeartsTime(_data.unlimitedHeartsTime + time, needUpdateLabel);
}

void User::SetUnlimitedHeartsTime(double time) {
    ChangeUnlimitedHeartsTime(time, true);
}

void User::UpdateUnlimitedHeartsTime(double deltaTime) {
    RunDown(_data.unlimitedHeartsTime, deltaTime);
}

}  // namespace state
