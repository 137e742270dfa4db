/*
 * Runs the season over its saved record: the life cycle, the progress towards links and the prizes
 * taken. Init or TryEnableActiveState starts a season when one is due, UpdateTime runs its clock
 * down, and CheckNeedRemove closes it and begins the pause. Progress is first collected, then
 * spent on links by UnlockAvailableChainLink. Prizes can be offered before that spending, because
 * availability is worked out from unspent progress too.
 */
#include "state/battlepas/BattlePas.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "state/RootLinks.h"
#include "state/User.h"
#include "state/profile/Counting.h"

namespace state {

namespace {

constexpr std::string_view OpenedFlag = "open_battle_pas";
constexpr std::string_view FirstPrizeFlag = "take_first_battle_pas";

// Link id and prize id together, so prize 2 of link 7 becomes "7_2". These keys are saved, and a
// changed format would make taken prizes look new.
std::string PrizeKey(const PrizeData& prize) {
    return fmt::format("{}_{}", prize.ParentChainLinkData().Id(), prize.Id());
}

}  // namespace

bool BattlePas::IsAvailable() const {
    return _user.GetCurrentLevelId() >= 20;
}

bool BattlePas::IsSeasonDue() const {
    return IsAvailable() && !_data.isActive && _data.timeToRegeneration <= 0;
}

// The chain is built last because it is derived from the seed, which GenerateIfNeed may just have
// replaced.
void BattlePas::Init() {
    GenerateIfNeed();
    if (_data.isActive) BuildChain();
}

void BattlePas::TryEnableActiveState() {
    if (!IsSeasonDue()) return;
    GenerateBattlePas();
    BuildChain();
}

void BattlePas::GenerateIfNeed() {
    if (!IsAvailable()) SetNotActiveState();
    if (IsSeasonDue()) GenerateBattlePas();
}

void BattlePas::GenerateBattlePas() {
    // A gold pass is owned between seasons only when its payment came too late for the last one, so it is kept.
    _data = {.isActive = true,
             .sid = Random::Shared().Range(MinSeed, MaxSeed + 1),
             .remainingActiveTime = GetActiveTime(),
             .currentChainLink = 1,
             .goldPassWasPurchased = _data.goldPassWasPurchased};
    _user.MarkDirty();
}

// The whole record is replaced except the link number, so links of the ended season can still tell
// whether they were unlocked.
void BattlePas::SetNotActiveState() {
    _data = {.sid = -1, .currentChainLink = _data.currentChainLink};
    _user.MarkDirty();
}

void BattlePas::SetRegenerationState() {
    SetNotActiveState();
    // Set after the reset, which would otherwise wipe it. The save still includes it, as marking
    // only schedules the write for a later step.
    _data.timeToRegeneration = GetTimeToRegeneration();
}

// Call this only for an active season whose chain is built. An empty chain counts as fully taken,
// and a call without time left would start the five-day pause over.
void BattlePas::CheckNeedRemove() {
    if (_data.remainingActiveTime <= 0 || CheckAllPrizesConsume()) Remove();
}

void BattlePas::Remove() {
    SetRegenerationState();
    root::RemoveBattlePasButton();
}

void BattlePas::UpdateTime(double deltaTime) {
    // One timer runs per call. Time beyond the end of the season is not taken off the pause, which
    // starts only when the season is removed.
    RunDown(_data.remainingActiveTime > 0 ? _data.remainingActiveTime : _data.timeToRegeneration, deltaTime);
}

void BattlePas::IncrementProgress(int delta) {
    if (_data.remainingActiveTime <= 0) return;
    AddTo(_data.progress, delta);
    _user.MarkDirty();
}

void BattlePas::DecrementProgress(int delta) {
    TakeFrom(_data.progress, delta);
    _user.MarkDirty();
}

int BattlePas::GetNextChainLinkId() const {
    // Stays at the last link: 29 gives 30, and 30 gives 30 again.
    return std::min(_data.currentChainLink, CountChainLinks - 1) + 1;
}

// Link 2 costs 20, link 6 costs 60, and from link 7 on each costs 70. A season starts with link 1
// open, so reaching link 30 takes 200 + 24 * 70 = 1880.
int BattlePas::GetNeedProgressForUnlockChainLink(int chainId) {
    return chainId >= 1 && chainId <= 6 ? 10 * chainId : 70;
}

bool BattlePas::CheckNeedUnlockNextChainLink() const {
    // Without this bound the last link would be charged for again and the number would run past
    // the chain.
    return _data.currentChainLink < CountChainLinks &&
           _data.progress >= GetNeedProgressForUnlockChainLink(GetNextChainLinkId());
}

void BattlePas::UnlockAvailableChainLink() {
    while (CheckNeedUnlockNextChainLink()) {
        // The price is read before the link number rises. With 55 at link 1, 20 and then 30 are
        // spent, leaving link 3 and a progress of 5.
        DecrementProgress(GetNeedProgressForUnlockChainLink(GetNextChainLinkId()));
        ++_data.currentChainLink;
    }
    _user.MarkDirty();
}

std::pair<int, int> BattlePas::WalkUnspentProgress() const {
    int link = _data.currentChainLink;
    int left = _data.progress;
    // The comparison is strict, unlike the one for unlocking. With 50 at link 1 the walk stops at
    // link 2 with 30 left, so the button can show a full 30 of 30 towards link 3.
    while (link < CountChainLinks && left > GetNeedProgressForUnlockChainLink(link + 1)) {
        left -= GetNeedProgressForUnlockChainLink(++link);
    }
    return {link, left};
}

int BattlePas::GetMaxChainLinkIdAvailableForUnlock() const {
    return WalkUnspentProgress().first;
}

std::pair<int, int> BattlePas::GetDataForUpdateButton() const {
    const auto [link, left] = WalkUnspentProgress();
    return {std::min(link, CountChainLinks - 1) + 1, left};
}

bool BattlePas::CheckConsumePrize(const PrizeData& prize) const {
    return std::ranges::count(_data.prizesConsumed, PrizeKey(prize)) > 0;
}

bool BattlePas::ConsumePrize(const PrizeData& prize) {
    if (CheckConsumePrize(prize)) return false;
    // Recorded before the rewards are applied, so anything that reacts to them already finds the
    // prize taken. Locks are not tested here; the caller passes prizes that are open.
    _data.prizesConsumed.push_back(PrizeKey(prize));
    _user.MarkDirty();
    _user.ApplyRewards(prize.RewardsData(), true);
    return true;
}

bool BattlePas::ConsumePrize(const std::vector<Ref<PrizeData>>& prizes) {
    bool allWereNew = true;
    // The &= has no short circuit, so a prize taken earlier does not keep the later ones from
    // being granted. An empty list gives true.
    for (const auto& prize : prizes) allWereNew &= ConsumePrize(*prize);
    return allWereNew;
}

bool BattlePas::CheckAllPrizesConsume() const {
    return std::ranges::all_of(_chainLinkData, &ChainLinkData::CheckAllPrizesConsume);
}

std::vector<Ref<PrizeData>> BattlePas::GetAvailablePrizeData() {
    std::vector<Ref<PrizeData>> available;
    // An ended season's chain is still there for its closing dialog, but the record of what was taken is gone.
    if (!_data.isActive) return available;
    for (ChainLinkData& link : _chainLinkData) {
        // Ids rise along the chain, so the first locked link ends the search.
        if (!link.IsUnlock(false)) break;
        std::ranges::copy_if(link.PrizeData(), std::back_inserter(available),
                             [](const auto& prize) { return !prize->IsLock() && !prize->IsConsume(); });
    }
    return available;
}

void BattlePas::OnBuyGoldPas() {
    _data.goldPassWasPurchased = true;
    _user.TryIfNeedForceRegenerateHeart();
}

bool BattlePas::CheckNeedTutorialForOpenBattlePas() const {
    // Only the presence of the flag counts, not its value.
    return !_user.IsHaveFlag(OpenedFlag);
}

bool BattlePas::CheckNeedTutorialForTakeFirstPrize() const {
    return !_user.IsHaveFlag(FirstPrizeFlag);
}

void BattlePas::OnOpenBattlePasDialog() {
    if (CheckNeedTutorialForOpenBattlePas()) _user.SetFlag(OpenedFlag, "true");
}

void BattlePas::OnTakeFirstPrize() {
    if (CheckNeedTutorialForTakeFirstPrize()) _user.SetFlag(FirstPrizeFlag, "true");
}

void BattlePas::UpdateBattlePasButton() const {
    root::UpdateBattlePasButton();
}

}  // namespace state
