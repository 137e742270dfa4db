#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "level/rules/ChipInfo.h"
#include "level/rules/ChipMap.h"
#include "level/rules/LevelXml.h"

namespace level {

/// The chips of the level in play, on the board and in the deck, with the rules of locking and matching.
class ChipModel {
public:
    /// While `isCheatMode` answers true, any chips match.
    explicit ChipModel(Random& random, std::function<bool()> isCheatMode = {});
    ChipModel(const ChipModel&) = delete;
    ChipModel& operator=(const ChipModel&) = delete;

    /// Replaces board and deck with the level's chips, less duplicates and what is over a multiple of three.
    void BuildMap(LevelXml level);
    /// Empty when no level is loaded.
    const LevelXml& GetLevelXml() const { return _levelXml; }
    bool IsLevelWithCoins() const { return _levelXml.LevelWithCoins; }

    ChipList GetChipsInMap(bool skipRemoved, bool skipLocked) const;
    ChipList GetChipsInDeck(bool skipRemoved) const;
    ChipList GetChipsInDeck(std::string_view chipName, bool skipRemoved, int maxCount) const;
    /// Deck chips first. The level is cleared when `GetAllChips(true, false)` is empty.
    ChipList GetAllChips(bool skipRemoved, bool skipLocked) const;
    /// Null when there is none.
    ChipInfo* GetRandomChipInMap(bool skipRemoved, bool skipLocked) const;
    ChipList GetUnremovedChips() const { return GetChipsInMap(true, false); }
    ChipInfo* GetChipByCoordinates(Coordinates coordinates, bool skipRemoved) const;
    ChipList GetChipsByIdMath(int idMatch) const;
    /// The largest int on an empty board.
    int GetMinLayer() const;
    /// The smallest int on an empty board.
    int GetMaxLayer(bool skipRemoved) const;
    static ChipList GetChipsByLayer(const ChipList& chips, int layer);
    static int GetCountUnremovedChips(const ChipList& chips);
    static ChipList GetSortingChipByLayer(ChipList chips, bool ascending);

    /// The chips of the next layer up or down that overlap this one, row by row.
    ChipList GetOverlappedChips(bool up, const ChipInfo& chip) const;
    ChipList GetOverlappedChips(Coordinates coordinates) const;
    bool CheckIfChipIsLocked(const ChipInfo& chip) const;
    /// True when nothing on that layer or above overlaps the place.
    bool CheckNotOverlapCoordinates(Coordinates coordinates) const;
    bool CheckMatchChip(const ChipList& chips) const;
    bool CheckMatchChip(const ChipInfo& first, const ChipInfo& other) const;
    static bool CheckMatchTypeChip(const std::vector<TypeChip>& typeChips);
    static int GetCountCoinsForChip(const ChipInfo& chip);
    /// Whole seconds for the chips now on the board.
    int GetTimeToCompleteLevel(int difficulty) const;

    Vec2 GetPositionChipByCoordinates(Coordinates coordinates, bool minShift) const;
    /// The position of the return spot, which the fitted board leaves room for.
    Vec2 GetMaxDownPosition() const { return GetPositionChipByCoordinates(GetReturnSpot(), false); }
    static int GetSortingOrderChipByCoordinates(Coordinates coordinates);
    /// The next free place for a chip put back from the deck; move the chip there before asking again.
    Coordinates GetCoordinatesForBoomerang() const;

    void MarkAllChipsDefault();
    void UpdateLockedStateChips(const ChipList& chips, bool skipUnlocked) const;
    void MoveChipToDeck(ChipInfo& chip);
    /// Where the place is taken, the chip goes to the lowest free layer at the same x and y.
    void MoveChipToBoard(ChipInfo& chip, Coordinates coordinates);
    /// No chip may lie at the new coordinates.
    void ChangeChipCoordinates(ChipInfo& chip, Coordinates coordinates);
    bool RemoveChipFromBoard(const ChipInfo& chip) { return _chipMap.Remove(chip); }
    bool RemoveChipFromDeck(const ChipInfo& chip) { return std::erase(_deck, &chip) > 0; }
    bool RemoveChip(const ChipInfo& chip) { return chip.InDeck ? RemoveChipFromDeck(chip) : RemoveChipFromBoard(chip); }

protected:
    void Clear();

private:
    Coordinates GetReturnSpot() const;

    Random& _random;
    std::function<bool()> _isCheatMode;
    LevelXml _levelXml;
    std::vector<std::shared_ptr<ChipInfo>> _chips;
    ChipMap _chipMap;
    ChipList _deck;
};

}  // namespace level
