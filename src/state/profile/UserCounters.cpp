/*
 * Changes the balances, switches and small counters held in `_data`. A typical change edits the
 * field, calls the matching label method when the caller asks for it, and marks the profile dirty.
 * Relative coin and star changes end in `CoinsChanged` and `StarsChanged`, which also publish the
 * new balance as a property; the direct setters do not publish it. Boosters share one mapping from
 * type to field, so reading, setting, adding and taking all agree on where a count is kept.
 */
#include "state/RootLinks.h"
#include "state/User.h"
#include "state/profile/Counting.h"

namespace state {

using level::TypeBooster;

namespace {

// `SavePurchase` drops the oldest entries beyond this number.
constexpr std::size_t RememberedPurchases = 10;

/// Null for `None`.
int ProfileData::*BoosterCounter(TypeBooster type) {
    // A booster type without a case here reads as 0, and its writes are dropped.
    switch (type) {
        case TypeBooster::Undo: return &ProfileData::undoCount;
        case TypeBooster::Boomerang: return &ProfileData::boomerangCount;
        case TypeBooster::Shuffle: return &ProfileData::shuffleCount;
        case TypeBooster::Bomb: return &ProfileData::bombCount;
        case TypeBooster::AddSlot: return &ProfileData::addSlotCount;
        default: return nullptr;
    }
}

}  // namespace

void User::SetCountCoins(int count, bool needUpdateLabel) {
    // A negative count is ignored as a whole: the balance, the label and the dirty mark stay as
    // they were.
    if (count < 0) return;
    _data.countCoins = ClampCount(count);
    if (needUpdateLabel) WasChangeCoinsCount(true);
    MarkDirty();
}

void User::IncrementCountCoins(int delta, bool needUpdateLabel) {
    // The balance must change before `CoinsChanged`, which publishes whatever is in the field at
    // that moment.
    AddTo(_data.countCoins, delta);
    CoinsChanged(needUpdateLabel);
}

void User::DecrementCountCoins(int delta, std::string_view purchaseName, bool needUpdateLabel) {
    TakeFrom(_data.countCoins, delta);
    // An empty name means that the coins did not go on a purchase to be reported. The report
    // carries `delta` as it was passed in.
    if (!purchaseName.empty()) root::ReportCoinPurchase(purchaseName, delta);
    CoinsChanged(needUpdateLabel);
}

void User::CoinsChanged(bool needUpdateLabel) {
    if (needUpdateLabel) WasChangeCoinsCount(true);
    root::SetProperty("count_coins", _data.countCoins);
    MarkDirty();
}

void User::SetCountStar(int count, bool needUpdateLabel) {
    if (count < 0) return;
    _data.countStar = ClampCount(count);
    if (needUpdateLabel) WasChangeStarCount(true);
    MarkDirty();
}

void User::IncrementCountStart(int delta, bool needUpdateLabel) {
    AddTo(_data.countStar, delta);
    StarsChanged(needUpdateLabel);
}

void User::DecrementCountStar(int delta, bool needUpdateLabel) {
    TakeFrom(_data.countStar, delta);
    StarsChanged(needUpdateLabel);
}

void User::StarsChanged(bool needUpdateLabel) {
    if (needUpdateLabel) WasChangeStarCount(true);
    root::SetProperty("count_star", _data.countStar);
    MarkDirty();
}

int User::GetCountBooster(TypeBooster type) const {
    const auto counter = BoosterCounter(type);
    return counter ? _data.*counter : 0;
}

void User::SetCountBooster(TypeBooster type, int count, bool needUpdateLabel) {
    if (const auto counter = BoosterCounter(type)) _data.*counter = ClampCount(count);
    if (needUpdateLabel) WasChangeBoosterCount(type, true);
    MarkDirty();
}

void User::IncrementCountBooster(TypeBooster type, int delta, bool needUpdateLabel) {
    // The sum is made in 64 bits, so 2,000,000,000 + 2,000,000,000 reaches `ClampCount` as
    // 4,000,000,000 instead of overflowing an `int`.
    SetCountBooster(type, ClampCount(std::int64_t{GetCountBooster(type)} + delta), needUpdateLabel);
}

void User::DecrementCountBooster(TypeBooster type, int delta, bool needUpdateLabel) {
    SetCountBooster(type, ClampCount(std::int64_t{GetCountBooster(type)} - delta), needUpdateLabel);
}

void User::EnableSound(bool enable) {
    _data.soundEnabled = enable;
    MarkDirty();
}

void User::EnableMusic(bool enable) {
    _data.musicEnabled = enable;
    // Called after the field is set, so that a handler reading it finds the new choice.
    OnChangedEnableMusic();
    MarkDirty();
}

void User::EnableVibration(bool enable) {
    _data.vibrationEnabled = enable;
    MarkDirty();
}

void User::SetNewVersionGame(int version) {
    _data.currentVersionGame = version;
    MarkDirty();
}

void User::IncrementCountGameLaunches() {
    AddTo(_data.countGameLaunches, 1);
    MarkDirty();
}

void User::IncrementCountShowRateDialog() {
    AddTo(_data.countShowRateDialog, 1);
    MarkDirty();
}

void User::IncrementCounterInterstitial() {
    AddTo(_data.counterInterstitial, 1);
    MarkDirty();
}

void User::RefreshCounterInterstitial() {
    _data.counterInterstitial = 0;
    MarkDirty();
}

void User::SavePurchase(std::string_view sku) {
    auto& purchases = _data.latestPurchases;
    purchases.emplace_back(sku);
    // The newest purchase is at the back, so the front is cut. An eleventh entry pushes out one,
    // and a list of 13 would lose its first three at once.
    if (purchases.size() > RememberedPurchases)
        purchases.erase(purchases.begin(), purchases.end() - RememberedPurchases);
    MarkDirty();
}

std::string User::GetLastPurchaseSku() const {
    // `back()` needs a list that is not empty, so `IsPayer` must be false whenever
    // `latestPurchases` is empty.
    return IsPayer() ? _data.latestPurchases.back() : std::string();
}

}  // namespace state
