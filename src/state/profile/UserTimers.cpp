#include "engine/core/Time.h"
#include "platform/Platform.h"
#include "state/User.h"

namespace state {

namespace {

/// A hitch must not eat the player's timers.
constexpr double LongestFrame = 1;
/// A player who was away this long is eased back in.
constexpr double DifficultyResetTime = 4 * 3600;

platform::Timestamp Now() {
    return platform::Platform::Current().clock->TrustedNow();
}

/// A clock that went back counts as no time.
double SecondsBetween(platform::Timestamp from, platform::Timestamp to) {
    return from < to ? static_cast<double>(to - from) / 1000 : 0;
}

}  // namespace

void User::Init() {
    CalculateTimeFromLastSave();
    CheckPreviouslyLaunchedLevel();
    UpdateTime(_timeFromLastSave, true, false);
    _eventOffers.FindAndRemoveIncorrectOffers();
    _battlePas.Init();
    Save(false);
}

void User::CalculateTimeFromLastSave() {
    _timeFromLastSave = SecondsBetween(_data.timeStamp, Now());
}

void User::OnUpdate() {
    UpdateTime(std::min<double>(Time::UnscaledDelta(), LongestFrame), false, false);
    if (_needWaitFrameToSave) Save(false);
}

void User::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        CatchUpWithAbsence();
        _timeFromLastFocus = 0;
        _timeWithoutFocus = 0;
    } else {
        if (_timeFromLastFocus <= 0) _timeFromLastFocus = Now();
        Save(false);
    }
}

void User::CatchUpWithAbsence() {
    if (_timeFromLastFocus <= 0) return;
    const platform::Timestamp now = Now();
    const double away = SecondsBetween(std::exchange(_timeFromLastFocus, now), now);
    UpdateTime(away, false, true);
    // Writes cut an absence into pieces; the difficulty goes by the whole of it.
    _timeWithoutFocus += away;
    CheckNeedResetDifficulty(_timeWithoutFocus, false, true);
}

void User::UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) {
    UpdateTimeToRegenerateHearts(deltaTime);
    UpdateUnlimitedHeartsTime(deltaTime);
    CheckNeedResetDifficulty(deltaTime, afterLoadGame, afterFocus);
    _roulette.UpdateTime(deltaTime);
    _battlePas.UpdateTime(deltaTime);
    _eventOffers.UpdateTime(deltaTime, afterLoadGame, afterFocus);
    _moneyBox.UpdateTime(deltaTime, afterLoadGame, afterFocus);
}

void User::CheckNeedResetDifficulty(double deltaTime, bool afterLoadGame, bool afterFocus) {
    if (deltaTime >= DifficultyResetTime && (afterLoadGame || afterFocus)) SetDifficulty(GetMinGameDifficulty());
}

}  // namespace state
