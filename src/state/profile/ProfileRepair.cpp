/*
 * Changes values that the game could not play on from into usable ones, instead of rejecting the
 * profile. Counters, timers, levels, location and season each have their own step, with limits
 * taken from the feature classes and the game settings. Counters must come before timers, because
 * the heart timer depends on the number of hearts.
 */
#include "state/User.h"
#include "state/farm/FarmSettings.h"
#include "state/profile/Counting.h"
#include "state/settings/GameSettings.h"

namespace state {

namespace {

void Confine(int& value, int min, int max) {
    // The minimum is applied last and wins if the limits cross: a maximum of 0 with a minimum of 1
    // gives 1, where `std::clamp` would be undefined.
    value = std::max(std::min(value, max), min);
}

void RepairCounters(ProfileData& p) {
    for (int* counter : {&p.countGameLaunches, &p.countCoins, &p.countStar, &p.hearts, &p.countLevelPassed,
                         &p.countLevelFailed, &p.counterInterstitial, &p.countShowRateDialog, &p.undoCount,
                         &p.boomerangCount, &p.shuffleCount, &p.bombCount, &p.addSlotCount, &p.starChest.countStar,
                         &p.battlePas.progress, &p.moneyBox.collectedReward, &p.moneyBox.takenReward}) {
        *counter = ClampCount(*counter);
    }
    // Losing streaks are negative, so this one cannot go through the loop above, which would raise
    // them to 0.
    Confine(p.gameResult, -MaxCount, MaxCount);
    Confine(p.gameDifficulty, 0, User::GetMaxGameDifficulty());
    Confine(p.setChips, 1, GameSettings::CountChipSets);
    Confine(p.advertisingReward.currentProgress, 0, AdvertisingReward::GetProgressToComplete());
}

void RepairTimers(ProfileData& p) {
    const auto confine = [](double& timer, double limit) { timer = ClampSeconds(timer, limit); };
    confine(p.unlimitedHeartsTime, MaxSeconds);
    confine(p.timeToRegenerateHeart, User::GetNeedTimeToRegenerateHearts());
    confine(p.roulette.timeUntilFreeSpin, Roulette::FreeSpinPeriod);
    confine(p.battlePas.remainingActiveTime, BattlePas::GetActiveTime());
    confine(p.battlePas.timeToRegeneration, BattlePas::GetTimeToRegeneration());
    confine(p.moneyBox.gameTime, MoneyBox::GetTimeToReward());
    confine(p.eventOffers.timeWithoutOffer, MaxSeconds);
    for (EventOffer& offer : p.eventOffers.eventOffers) confine(offer.remainingActiveTime, EventOffer::ActiveTime);
    p.timeStamp = std::max<std::int64_t>(p.timeStamp, 0);

    // Spending a heart restarts an idle timer, but a player with none to spend would wait for ever.
    if (p.hearts == 0 && p.timeToRegenerateHeart == 0) p.timeToRegenerateHeart = User::GetNeedTimeToRegenerateHearts();
}

void RepairLevels(ProfileData& p, const GameSettings& settings) {
    Confine(p.currentLevelId, 1, MaxCount);
    Confine(p.currentLevelXml, 1, settings.MaxCountLevel);
    // While new levels remain, -1 stands for no repeat level; once they are over, a value out of
    // range becomes the first level to repeat.
    if (p.repeatLevelXml < 1 || p.repeatLevelXml > settings.MaxCountLevel) {
        p.repeatLevelXml = p.newLevelsAreOver ? settings.StartLevelToRepeat : -1;
    }
}

/// A player who stands nowhere goes to the first location still to be completed, or else to the last.
void RepairLocation(ProfileData& p, const GameSettings& settings) {
    const auto farmAt = [&](int id) { return id <= settings.MaxCountFarm ? FarmSettings::Load(id) : nullptr; };
    const auto current = farmAt(p.currentFarmId);
    if (current && current->CheckIfHaveLocationById(p.currentLocationId)) return;

    p.currentFarmId = p.currentLocationId = 1;
    for (int farmId = 1; const auto farm = farmAt(farmId); ++farmId) {
        for (const auto& location : farm->LocationSettings()) {
            // Stored before the check for completion, so if every location is completed the last
            // one visited stays.
            p.currentFarmId = farmId;
            p.currentLocationId = location->Id();
            const std::string completed = User::LocationFlag(farmId, location->Id(), User::CompletedMark);
            // Only the flag's presence counts, not its value.
            if (std::ranges::find(p.flags, completed, &FlagInfo::_name) == p.flags.end()) return;
        }
    }
}

void RepairSeason(BattlePasData& season) {
    // Outside a season the chain link may stay at its default of 0 rather than be raised to 1.
    if (!season.isActive) return;
    Confine(season.sid, BattlePas::MinSeed, BattlePas::MaxSeed);
    Confine(season.currentChainLink, 1, BattlePas::CountChainLinks);
}

}  // namespace

void ProfileData::Repair() {
    RepairCounters(*this);
    // A saved heart count of -3 is 0 by now, so this step sees a player without hearts and starts
    // an idle heart timer.
    RepairTimers(*this);
    RepairLevels(*this, GameSettings::Instance());
    RepairLocation(*this, GameSettings::Instance());
    RepairSeason(battlePas);
}

}  // namespace state
