/*
 * Keeps the tallies of one level: coins and keys collected, time left, moves that can be undone,
 * boosters used and the duration. The board feeds it during play, and the analytics reports are
 * built from it at the end. `StartGame` must come before `EndGame`, which works out the duration
 * from it.
 */
#include "level/GameProgress.h"

#include "frame/MainController.h"
#include "level/boosters/BoosterNames.h"
#include "level/rules/ChipModel.h"
#include "platform/Platform.h"
#include "state/User.h"

namespace level {

namespace {

using BoosterCount = std::pair<TypeBooster, int>;

// Negative amounts go too: coins 0 and star 1 leave just the star.
platform::Amounts WithoutZeros(platform::Amounts amounts) {
    std::erase_if(amounts, [](const auto& amount) { return amount.second <= 0; });
    return amounts;
}

platform::Timestamp Now() {
    return platform::Platform::Current().clock->TrustedNow();
}

}  // namespace

void GameProgress::OnCollectedChip(const ChipInfo& chip) {
    CollectedCountCoinsInLevel += ChipModel::GetCountCoinsForChip(chip);
    if (chip.ChipName != KeyChipName) return;
    state::BattlePas& pass = frame::Root().User().BattlePas();
    // Coins are only counted here and paid out by `WinLevel`, but a key moves the pass on at once,
    // so it stays even if the level is lost. Without an active pass keys count for nothing.
    if (!pass.IsAvailable() || !pass.IsActive()) return;
    ++CollectedBattlePassKeyInLevel;
    pass.IncrementProgress(1);
}

void GameProgress::AddTimeToCompleteLevel(float time) {
    IsLimitedTimeLevel = true;
    RemainingTimeToCompleteLevel += time;
}

void GameProgress::UpdateTimeToCompleteLevel(float time) {
    // Stops at zero: 0.01 left minus a frame of 0.02 gives 0, not a negative time.
    RemainingTimeToCompleteLevel = std::max(RemainingTimeToCompleteLevel - time, 0.f);
}

// Last move first. The entry is gone afterwards, so the caller has to carry out the undo.
std::optional<UndoInfo> GameProgress::PopUndo() {
    if (_undoInfos.empty()) return std::nullopt;
    UndoInfo last = std::move(_undoInfos.back());
    _undoInfos.pop_back();
    return last;
}

void GameProgress::RemoveUndoInfo(const ChipObject& chip) {
    std::erase_if(_undoInfos, [&](const UndoInfo& info) { return info.ChipObject == &chip; });
}

// Looks up without inserting, so asking about a booster never bought adds no entry.
int GameProgress::GetCountBuyBooster(TypeBooster type) const {
    const auto found = _countBuyBoosters.find(type);
    return found == _countBuyBoosters.end() ? 0 : found->second;
}

void GameProgress::OnUseBooster(TypeBooster type) {
    // One entry per type, in order of first use; `GetDataSpent` lists them in that order.
    const auto found = std::ranges::find(_countUsedBoosters, type, &BoosterCount::first);
    if (found == _countUsedBoosters.end()) {
        _countUsedBoosters.emplace_back(type, 1);
    } else {
        ++found->second;
    }
}

int GameProgress::GetCountUsedBooster(TypeBooster type) const {
    const auto found = std::ranges::find(_countUsedBoosters, type, &BoosterCount::first);
    return found == _countUsedBoosters.end() ? 0 : found->second;
}

// Reads the counters as they stand, so a report of a win has to follow the setting of the rewards.
platform::Amounts GameProgress::GetDataEarned() const {
    return WithoutZeros({{"collected_coins_in_level", CollectedCountCoinsInLevel},
                         {"reward_coins", LevelRewardCoinsCount},
                         {"star", LevelRewardCountStars},
                         {"reward_coins_in_win_dialog", CollectedCountCoinsInWinDialog}});
}

platform::Amounts GameProgress::GetDataSpent() const {
    platform::Amounts spent{{"coins", _countSpentCoins}};
    // Boosters are reported by number of uses, not by price: two uses give the booster's key with
    // 2.
    for (const auto& [type, count] : _countUsedBoosters) spent.emplace_back(BoosterKey(type), count);
    spent.emplace_back("return_three_chips_in_deck", _countBuyReturnThreeChipsInDeck);
    spent.emplace_back("buy_additional_time", _countBuyAdditionalTime);
    return WithoutZeros(std::move(spent));
}

void GameProgress::StartGame() {
    _startTicks = Now();
}

void GameProgress::EndGame() {
    // Subtracts before converting, because a float cannot hold a full timestamp exactly. A
    // difference of 2500 gives 2.5 seconds. A second call overwrites the first result.
    _durationGame = static_cast<float>(Now() - _startTicks) / 1000;
}

}  // namespace level
