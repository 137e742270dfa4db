/*
 * Builds the wheel's prize list and keeps the countdown to the next free spin. A free spin sets
 * the countdown to a full period, and two methods run it down until 0 makes a spin free again. The
 * display is refreshed separately, through the button handed in by `SetButton`.
 */
#include "state/features/Roulette.h"

#include "mainboard/home/buttons/RouletteButton.h"
#include "state/User.h"
#include "state/profile/Counting.h"
#include "state/settings/GameSettings.h"

namespace state {

namespace {

/// A booster sector and the hearts sector after it.
struct SectorPair {
    TypeReward booster;
    float simpleTime;
    float goldTime;
};

constexpr SectorPair Sectors[] = {
    {TypeReward::AddSlot, 300, 1800},   {TypeReward::Bomb, 600, 3600},   {TypeReward::Boomerang, 900, 7200},
    {TypeReward::Shuffle, 1200, 10800}, {TypeReward::Undo, 1500, 14400},
};

}  // namespace

RewardsData Roulette::GetRewardsData(TypeRoulette typeRoulette) {
    const bool isGold = typeRoulette == TypeRoulette::Gold;
    RewardsData rewards;
    for (const SectorPair& pair : Sectors) {
        // The first pair gives 1 `AddSlot` and 300 seconds of hearts on the simple wheel, 5 and
        // 1800 on the gold one.
        rewards.AddReward(pair.booster, isGold ? 5 : 1);
        rewards.AddReward(TypeReward::UnlimitedHearts, isGold ? pair.goldTime : pair.simpleTime);
    }
    return rewards;
}

int Roulette::GetSpinCost() {
    return GameSettings::Instance().PriceSettings.RouleteSpinCost();
}

bool Roulette::IsAvailable() const {
    return _user.GetCurrentLevelId() >= 10;
}

void Roulette::OnWasTheFirstShow() {
    _data.wasTheFirstShow = true;
    _user.MarkDirty();
}

void Roulette::OnStartFreeSpin() {
    _data.timeUntilFreeSpin = FreeSpinPeriod;
    _user.MarkDirty();
}

void Roulette::ChangeTimeUntilFreeSpin(double delta) {
    RunDown(_data.timeUntilFreeSpin, delta);
    _user.MarkDirty();
}

void Roulette::UpdateTime(double deltaTime) {
    // The other methods that change the record mark the user dirty; passing time alone does not.
    RunDown(_data.timeUntilFreeSpin, deltaTime);
}

void Roulette::UpdateButton() const {
    if (_button) _button->OnUpdate();
}

}  // namespace state
