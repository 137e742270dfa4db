#pragma once

#include <map>
#include <optional>
#include <vector>

#include "frame/Vocabulary.h"
#include "level/TypeBooster.h"
#include "level/rules/Coordinates.h"
#include "platform/Clock.h"
#include "platform/services/EventValue.h"

namespace level {

class ChipObject;
struct ChipInfo;

/// A move into the deck, and the place it was made from.
struct UndoInfo {
    Ref<level::ChipObject> ChipObject;
    level::Coordinates Coordinates;
};

/// The record of one attempt at a level, over all its parts. It is never saved.
class GameProgress {
public:
    explicit GameProgress(int levelXml = 0) : LevelXml(levelXml) {}

    int GetAllEarnedCountCoins() const {
        return CollectedCountCoinsInWinDialog + LevelRewardCoinsCount + CollectedCountCoinsInLevel;
    }
    void OnSpentCoins(int count) { _countSpentCoins += count; }
    void OnChipCollectionStarted() { ChipCollectionStarted = true; }
    /// Credits the chip's coins here, and a season-pass key to the profile as well.
    void OnCollectedChip(const ChipInfo& chip);

    void AddTimeToCompleteLevel(float time);
    void UpdateTimeToCompleteLevel(float time);

    bool CheckIfUndoIsAvailable() const { return !_undoInfos.empty(); }
    void PushUndo(UndoInfo info) { _undoInfos.push_back(std::move(info)); }
    std::optional<UndoInfo> PopUndo();
    void RemoveUndoInfo(const ChipObject& chip);
    void ClearUndoInfos() { _undoInfos.clear(); }

    void OnBuyBooster(TypeBooster type) { ++_countBuyBoosters[type]; }
    int GetCountBuyBooster(TypeBooster type) const;
    void OnUseBooster(TypeBooster type);
    int GetCountUsedBooster(TypeBooster type) const;
    void OnBuyReturnThreeChipsInDeck() { ++_countBuyReturnThreeChipsInDeck; }
    int GetCountBuyReturnThreeChipsInDeck() const { return _countBuyReturnThreeChipsInDeck; }
    void OnBuyAdditionalTime() { ++_countBuyAdditionalTime; }
    int GetCountBuyAdditionalTime() const { return _countBuyAdditionalTime; }

    /// For analytics; whatever is 0 is left out.
    platform::Amounts GetDataEarned() const;
    platform::Amounts GetDataSpent() const;

    void StartGame();
    void EndGame();
    /// In seconds, as of the last `EndGame`.
    float GetDuration() const { return _durationGame; }

    int LevelXml;
    int CollectedCountCoinsInLevel = 0;
    int CollectedBattlePassKeyInLevel = 0;
    int CollectedCountCoinsInWinDialog = 0;
    int LevelRewardCoinsCount = 0;
    int LevelRewardCountStars = 0;
    bool ChipCollectionStarted = false;
    /// The parts still to play, the current one included.
    int CountLevelsToBeCompleted = 1;
    bool IsLimitedTimeLevel = false;
    /// -1 without a limit.
    float RemainingTimeToCompleteLevel = -1;
    /// The booster that this level introduced: it costs nothing for the whole attempt.
    TypeBooster FreeBooster = TypeBooster::None;

private:
    platform::Timestamp _startTicks = 0;
    float _durationGame = 0;
    std::map<TypeBooster, int> _countBuyBoosters;
    /// In the order of first use, which is the order they are reported in.
    std::vector<std::pair<TypeBooster, int>> _countUsedBoosters;
    int _countSpentCoins = 0;
    int _countBuyReturnThreeChipsInDeck = 0;
    int _countBuyAdditionalTime = 0;
    std::vector<UndoInfo> _undoInfos;
};

}  // namespace level
