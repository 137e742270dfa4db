#pragma once

#include <memory>

#include "level/TypeBooster.h"
#include "state/battlepas/BattlePas.h"
#include "state/features/AdvertisingReward.h"
#include "state/features/EventOffers.h"
#include "state/features/MoneyBox.h"
#include "state/features/Roulette.h"
#include "state/features/StarChest.h"
#include "state/profile/ProfileData.h"
#include "state/rewards/RewardsData.h"

namespace state {

class LocationObjectSettings;

/// The player's profile. A change marks it for saving, and the write follows in its next step. `needUpdateLabel`
/// raises the change event; pass false while an icon is still flying and call `WasChange...` when it lands.
/// Counters never go below 0. Each section below has its own source file in profile/.
class User : public Object {
public:
    static constexpr std::string_view SaveKey = "profile";
    /// Where a saved text that could not be read is put aside.
    static constexpr std::string_view UnreadableSaveKey = "profile_unreadable";

    explicit User(ProfileData data = {}) : _data(std::move(data)) {}
    explicit User(bool needSaveAfterLoad) : _needWaitFrameToSave(needSaveAfterLoad) {}
    User(const User&) = delete;

    /// Every saved value, for reading.
    const ProfileData& Data() const { return _data; }
    state::StarChest& StarChest() { return _starChest; }
    state::AdvertisingReward& AdvertisingReward() { return _advertisingReward; }
    state::Roulette& Roulette() { return _roulette; }
    state::BattlePas& BattlePas() { return _battlePas; }
    state::MoneyBox& MoneyBox() { return _moneyBox; }
    state::EventOffers& EventOffers() { return _eventOffers; }

    /// The `bool` of each is `smoothly`.
    Event<bool> OnChangeCoinsCount;
    Event<bool> OnChangeStarCount;
    Event<bool> OnChangeHeartsCount;
    Event<level::TypeBooster, bool> OnChangeBoosterCount;
    Event<> OnChangeLevel;
    Event<> OnChangedEnableMusic;
    /// With the name of the building or animal.
    Event<const std::string&> OnAddLocationObject;

    // Saving

    /// The saved profile, or a new player's.
    static std::unique_ptr<User> Load();
    /// Writes now, or with `needWaitFrame` in the next step.
    void Save(bool needWaitFrame);
    void MarkDirty() { Save(true); }
    bool IsDirty() const { return _needWaitFrameToSave; }
    std::string GetSave(bool prettyPrint);
    /// Both replace the saved text and keep this profile from ever overwriting it; restart the game afterwards.
    void ChangeSave(std::string_view saveStr);
    void RemoveSave();

    // Timers

    /// Catches up with the time since the last write, then writes.
    void Init();
    /// The step of a frame in which the game has the focus.
    void OnUpdate();
    void OnApplicationFocus(bool hasFocus);
    /// Either flag makes it a catch-up, which timers that count play time only sit out.
    void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus);
    void CalculateTimeFromLastSave();
    void CheckNeedResetDifficulty(double deltaTime, bool afterLoadGame, bool afterFocus);

    // Hearts

    int GetCountHearts() const { return _data.hearts; }
    bool IsHaveCountHearts(int count) const { return _data.hearts >= count; }
    /// Where regeneration stops; rewards and purchases may go beyond it.
    int GetMaxCountHearts() const;
    static constexpr int GetNeedTimeToRegenerateHearts() { return 1800; }
    double GetTimeToRegenerateHeart() const { return _data.timeToRegenerateHeart; }
    void IncrementCountHearts(int delta, bool needUpdateLabel);
    /// A win gives one heart back.
    void DecrementCountHearts(int delta, bool needUpdateLabel);
    /// The first two levels are free, and so is any while hearts are unlimited.
    bool LevelCostsHeart() const { return GetCurrentLevelId() > 2 && GetUnlimitedHeartsTime() <= 0; }
    bool NeedHeartBack() const { return _needHeartBack; }
    void SetCountHearts(int count);
    void TryIfNeedForceRegenerateHeart();
    void UpdateTimeToRegenerateHearts(double deltaTime);
    void WasChangeHeartsCount(bool smoothly);

    /// The seconds to show: a reward's time appears as `WasChangeHeartsCount` counts it up.
    double GetUnlimitedHeartsTime() const;
    /// For purchases: shown at once.
    void AddUnlimitedHeartsTime(double delta, bool needUpdateLabel);
    /// For rewards: counted up.
    void IncrementUnlimitedHeartsTime(double time, bool needUpdateLabel);
    void SetUnlimitedHeartsTime(double time);
    void UpdateUnlimitedHeartsTime(double deltaTime);

    // Counters

    int GetCountCoins() const { return _data.countCoins; }
    bool IsHaveCountCoins(int count) const { return _data.countCoins >= count; }
    /// A negative count is ignored.
    void SetCountCoins(int count, bool needUpdateLabel);
    void IncrementCountCoins(int delta, bool needUpdateLabel);
    /// A `purchaseName` is reported to analytics.
    void DecrementCountCoins(int delta, std::string_view purchaseName, bool needUpdateLabel);
    void WasChangeCoinsCount(bool smoothly) { OnChangeCoinsCount(smoothly); }

    int GetCountStar() const { return _data.countStar; }
    bool IsHaveCountStar(int count) const { return _data.countStar >= count; }
    /// A negative count is ignored.
    void SetCountStar(int count, bool needUpdateLabel);
    void IncrementCountStart(int delta, bool needUpdateLabel);
    void DecrementCountStar(int delta, bool needUpdateLabel);
    void WasChangeStarCount(bool smoothly) { OnChangeStarCount(smoothly); }

    int GetCountBooster(level::TypeBooster type) const;
    void SetCountBooster(level::TypeBooster type, int count, bool needUpdateLabel);
    void IncrementCountBooster(level::TypeBooster type, int delta, bool needUpdateLabel);
    void DecrementCountBooster(level::TypeBooster type, int delta, bool needUpdateLabel);
    void WasChangeBoosterCount(level::TypeBooster type, bool smoothly) { OnChangeBoosterCount(type, smoothly); }

    bool IsSoundEnabled() const { return _data.soundEnabled; }
    bool IsMusicEnabled() const { return _data.musicEnabled; }
    bool IsVibrationEnabled() const { return _data.vibrationEnabled; }
    void EnableSound(bool enable);
    void EnableMusic(bool enable);
    void EnableVibration(bool enable);

    int GetLastVersionGame() const { return _data.currentVersionGame; }
    void SetNewVersionGame(int version);
    int GetCurrentSetNumberChip() const { return _data.setChips; }
    int GetCountGameLaunches() const { return _data.countGameLaunches; }
    void IncrementCountGameLaunches();
    int GetCountShowRateDialog() const { return _data.countShowRateDialog; }
    void IncrementCountShowRateDialog();
    int GetCounterInterstitial() const { return _data.counterInterstitial; }
    void IncrementCounterInterstitial();
    void RefreshCounterInterstitial();

    void SavePurchase(std::string_view sku);
    bool IsPayer() const { return !_data.latestPurchases.empty(); }
    std::string GetLastPurchaseSku() const;

    // Levels

    int GetCurrentLevelId() const { return _data.currentLevelId; }
    /// The number of the level file to play.
    int GetCurrentLevelXml() const { return _data.newLevelsAreOver ? _data.repeatLevelXml : _data.currentLevelXml; }
    void IncrementLevelId(bool needUpdateLabel);
    void SetLevelId(int id, bool needUpdateLabel);
    void IncrementLevelXml();
    void SetLevelXml(int id);
    void GenerateRepeatLevelXml();

    void LevelStarted();
    /// Both count a started level once and otherwise do nothing. Pass a level before raising its number.
    void LevelPassed();
    void LevelFailed();
    /// For a level that could not be played: its heart comes back, and it counts as neither won nor lost.
    void LevelCancelled();
    /// A level that was still running when the game stopped counts as lost.
    void CheckPreviouslyLaunchedLevel() { LevelFailed(); }
    /// +n after n wins in a row, -n after n losses.
    int GetCurrentGameResult() const { return _data.gameResult; }

    /// A running level test has its own.
    int GetCurrentGameDifficulty() const;
    int GetMinGameDifficulty() const;
    static constexpr int GetMaxGameDifficulty() { return 3; }
    void SetDifficulty(int value);
    void UpDifficulty();
    void DownDifficulty();

    /// Levels started in a row straight from the win dialog. Like the mark below, it is not saved.
    int GetCountContinueGame() const { return _countContinueGame; }
    void IncrementCountContinueGame() { ++_countContinueGame; }
    void ClearCountCountContinueGame() { _countContinueGame = 0; }
    bool WasLevelStartedWithoutAccessibleBuilding() const { return _wasLevelStartedWithoutAccessibleBuilding; }
    void BuildingsNotAvailableBeforeLevel() { _wasLevelStartedWithoutAccessibleBuilding = true; }
    void BuildingsAvailableBeforeLevel() { _wasLevelStartedWithoutAccessibleBuilding = false; }

    // Flags

    /// Null when missing; good until the flags next change.
    const FlagInfo* GetFlag(std::string_view name) const;
    bool IsHaveFlag(std::string_view name) const { return GetFlag(name) != nullptr; }
    /// A flag that is missing, or is no number, reads as empty or 0.
    std::string GetFlagString(std::string_view name) const;
    int GetFlagInt(std::string_view name) const;
    float GetFlagFloat(std::string_view name) const;
    void SetFlag(std::string_view name, std::string_view value);
    void SetFlag(std::string_view name, int value);
    void SetFlag(std::string_view name, float value);
    /// Both return the sum.
    int AddDeltaToFlag(std::string_view name, int delta);
    float AddDeltaToFlag(std::string_view name, float delta);
    void ClearFlag(std::string_view name);
    void ClearAllFlag();
    /// Adds one ad's revenue to the player's total and reports both.
    void AdRealRewardedData(std::string_view adFormat, float usdRevenue, bool needCustomEvent);

    // Farm

    static constexpr std::string_view CompletedMark = "completed";
    static constexpr std::string_view ComingSoonMark = "coming_soon";
    /// The name of the flag that holds one of those marks for a location, or the name of an object added to it.
    static std::string LocationFlag(int farmId, int locationId, std::string_view mark);
    int GetCurrentFarmId() const { return _data.currentFarmId; }
    int GetCurrentLocationId() const { return _data.currentLocationId; }
    void SetCurrentLocationId(int farmId, int locationId);
    bool IsCurrentLocation(int farmId, int locationId) const;
    bool IsLocationWasCompleted(int farmId, int locationId) const;
    void SetLocationCompleted(int farmId, int locationId);
    void ClearLocationCompleted(int farmId, int locationId);
    bool IsLocationWasComingSoon(int farmId, int locationId) const;
    void SetLocationComingSoon(int farmId, int locationId);
    void ClearLocationComingSoon(int farmId, int locationId);
    void WasAddLocationObject(int farmId, int locationId, std::string_view objectName);
    /// Both pay the object's stars; false, with nothing changed, when there are too few.
    bool BuildObject(const LocationObjectSettings& settings);
    bool BuyAnimal(const LocationObjectSettings& settings);

    // Rewards

    /// Grants it even when locked. Boosters raise their event whatever `needUpdate` says.
    void ApplyReward(const RewardData& reward, bool needUpdate);
    /// Passes over the locked ones.
    void ApplyRewards(const RewardsData& rewardsData, bool needUpdate);
    /// Drawn anew by every call.
    static RewardsData GetRewardForCompletingLocation();

private:
    void CatchUpWithAbsence();
    void SettleHeartTimer();
    void HeartsChanged(bool needUpdateLabel);
    void ChangeUnlimitedHeartsTime(double time, bool needUpdateLabel);
    void CoinsChanged(bool needUpdateLabel);
    void StarsChanged(bool needUpdateLabel);
    bool AddLocationObject(const LocationObjectSettings& settings, std::string_view event, std::string_view nameKey);

    ProfileData _data;
    state::StarChest _starChest{*this, _data.starChest};
    state::AdvertisingReward _advertisingReward{*this, _data.advertisingReward};
    state::Roulette _roulette{*this, _data.roulette};
    state::BattlePas _battlePas{*this, _data.battlePas};
    state::MoneyBox _moneyBox{*this, _data.moneyBox};
    state::EventOffers _eventOffers{*this, _data.eventOffers};

    bool _needWaitFrameToSave = false;
    bool _lockSave = false;
    /// The clock up to which the timers have run while the focus is away; 0 with the focus.
    std::int64_t _timeFromLastFocus = 0;
    /// Seconds of the present absence that were already caught up with.
    double _timeWithoutFocus = 0;
    double _timeFromLastSave = 0;
    /// The part of the unlimited time that the label has yet to count up.
    double _addedUnlimitedHeartsTime = 0;
    bool _needHeartBack = false;
    int _countContinueGame = 0;
    bool _wasLevelStartedWithoutAccessibleBuilding = false;
};

}  // namespace state
