/*
 * Fills a box of coins while the banner is on and hands them over on request. UpdateTime gathers
 * play time, turns full periods into coins and regularly marks the profile as changed. TakeRewards
 * empties the box into the player's account and adds the amount to a running total.
 */
#include "state/features/MoneyBox.h"

#include "state/RootLinks.h"
#include "state/User.h"
#include "state/profile/Counting.h"
#include "state/settings/GameSettings.h"

namespace state {

bool MoneyBox::IsAvailable() const {
    return GameSettings::Instance().EnableAdvertisingBanner && _user.GetCurrentLevelId() >= 25;
}

void MoneyBox::SetEnableBanner(bool value) {
    _data.enableBanner = value;
    // Switching the banner either way starts the current period again.
    _data.gameTime = 0;
    root::SwitchBanner(value);
    root::SetProperty("money_box_enabled", value);
    _user.MarkDirty();
}

RewardData MoneyBox::TakeRewards() {
    // The amount is copied first, because the next call takes it out of collectedReward.
    const RewardData reward(TypeReward::Coins, _data.collectedReward);
    DecrementCollectedProgress(reward.Count);
    AddTo(_data.takenReward, reward.Count);
    root::SetProperty("money_box_taken_reward", _data.takenReward);
    _user.ApplyReward(reward, false);
    return reward;
}

void MoneyBox::IncrementCollectedProgress(int delta) {
    AddTo(_data.collectedReward, delta);
    OnIncrementCollectedProgress(true);
    _user.MarkDirty();
}

void MoneyBox::DecrementCollectedProgress(int delta) {
    TakeFrom(_data.collectedReward, delta);
    OnDecrementCollectedProgress(true);
    _user.MarkDirty();
}

void MoneyBox::UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) {
    // Time away from the game earns nothing, nor does time with the banner off.
    if (afterLoadGame || afterFocus || !_data.enableBanner || !IsAvailable()) return;
    _data.gameTime = ClampSeconds(_data.gameTime + deltaTime);
    AutomaticSaving(deltaTime);
    CheckNeedRewarded();
}

void MoneyBox::AutomaticSaving(double deltaTime) {
    // Despite its name, this counts down to the next save. Without it, gameTime would change
    // without marking the profile.
    _timeLastSave -= deltaTime;
    if (_timeLastSave > 0) return;
    _timeLastSave = SavePeriod;
    _user.MarkDirty();
}

void MoneyBox::CheckNeedRewarded() {
    // Only whole periods pay: if a period were 60 seconds, 125 seconds would pay for 2. The time
    // then returns to 0.
    const int periods = static_cast<int>(_data.gameTime) / GetTimeToReward();
    if (periods == 0) return;
    _data.gameTime = 0;
    IncrementCollectedProgress(periods * GetCountRewards());
}

bool MoneyBox::CheckNeedTutorialForOpen() const {
    return !_user.IsHaveFlag("open_money_box");
}

bool MoneyBox::CheckNeedTutorialAbout() const {
    return !_user.IsHaveFlag("about_money_box");
}

}  // namespace state
