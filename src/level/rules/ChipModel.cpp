/*
 * Owns the level's chips and answers where they lie, which are locked and which match. BuildMap
 * copies the repaired level into `_chips`; the board map and the deck hold plain pointers to those
 * chips, and a move shifts a pointer from one to the other. A chip flagged Removed stays listed
 * until it is taken off the board or deck. IsLocked is a stored answer and must be refreshed with
 * UpdateLockedStateChips after chips move.
 */
#include "level/rules/ChipModel.h"

#include <limits>

#include "frame/Log.h"
#include "level/rules/ChipNames.h"
#include "state/settings/GameSettings.h"

namespace level {

using frame::Log;

namespace {

constexpr float LayerShift = 25;
constexpr int ReturnLayers = 20;

}  // namespace

ChipModel::ChipModel(Random& random, std::function<bool()> isCheatMode)
    : _random(random), _isCheatMode(std::move(isCheatMode)) {}

void ChipModel::BuildMap(LevelXml level) {
    Clear();
    _levelXml = std::move(level);
    // In this order, or a dropped duplicate would leave chips that no triple can take.
    _levelXml.DropDuplicates();
    _levelXml.CheckForMultiplicityThreeAndFixIt();
    // Must come before the loop, since each chip's position is measured from the centre set here,
    // and after the repairs, so that dropped chips do not count.
    _levelXml.CalculateCoordinates();
    for (const ChipInfo& record : _levelXml.Chips) {
        // Each chip gets its own allocation, so the pointers in the map and deck stay valid while
        // `_chips` grows.
        ChipInfo& chip = *_chips.emplace_back(std::make_shared<ChipInfo>(record));
        chip.ChangeCreatePosition(GetPositionChipByCoordinates(chip.Coordinates, false));
        _chipMap.Add(chip);
    }
}

void ChipModel::Clear() {
    _levelXml = {};
    _chipMap = {};
    _deck.clear();
    _chips.clear();
}

ChipList ChipModel::GetChipsInMap(bool skipRemoved, bool skipLocked) const {
    return _chipMap.Where([&](const ChipInfo& chip) {
        return !(skipRemoved && chip.Removed) && !(skipLocked && CheckIfChipIsLocked(chip));
    });
}

ChipList ChipModel::GetChipsInDeck(bool skipRemoved) const {
    return FilterChips(_deck, [&](const ChipInfo& chip) { return !(skipRemoved && chip.Removed); });
}

ChipList ChipModel::GetChipsInDeck(std::string_view chipName, bool skipRemoved, int maxCount) const {
    // The name is compared first, so only matching chips use up maxCount: with 2, the third match
    // finds it at 0 and is left out.
    return FilterChips(GetChipsInDeck(skipRemoved),
                       [&](const ChipInfo& chip) { return chip.ChipName == chipName && maxCount-- > 0; });
}

ChipList ChipModel::GetAllChips(bool skipRemoved, bool skipLocked) const {
    // skipLocked applies to board chips alone; deck chips pass whatever it says.
    ChipList chips = GetChipsInDeck(skipRemoved);
    std::ranges::copy(GetChipsInMap(skipRemoved, skipLocked), std::back_inserter(chips));
    return chips;
}

ChipInfo* ChipModel::GetRandomChipInMap(bool skipRemoved, bool skipLocked) const {
    const ChipList chips = GetChipsInMap(skipRemoved, skipLocked);
    return chips.empty() ? nullptr : _random.Pick(chips);
}

ChipInfo* ChipModel::GetChipByCoordinates(Coordinates coordinates, bool skipRemoved) const {
    return _chipMap.Find(
        [&](const ChipInfo& chip) { return chip.Coordinates == coordinates && !(skipRemoved && chip.Removed); });
}

ChipList ChipModel::GetChipsByIdMath(int idMatch) const {
    return _chipMap.Where([&](const ChipInfo& chip) { return chip.IdMatch == idMatch; });
}

int ChipModel::GetMinLayer() const {
    int layer = std::numeric_limits<int>::max();
    for (const ChipInfo* chip : GetChipsInMap(false, false)) layer = std::min(layer, chip->Coordinates.layer);
    return layer;
}

int ChipModel::GetMaxLayer(bool skipRemoved) const {
    int layer = std::numeric_limits<int>::min();
    for (const ChipInfo* chip : GetChipsInMap(skipRemoved, false)) layer = std::max(layer, chip->Coordinates.layer);
    return layer;
}

ChipList ChipModel::GetChipsByLayer(const ChipList& chips, int layer) {
    return FilterChips(chips, [&](const ChipInfo& chip) { return chip.Coordinates.layer == layer; });
}

int ChipModel::GetCountUnremovedChips(const ChipList& chips) {
    return static_cast<int>(std::ranges::count(chips, false, &ChipInfo::Removed));
}

ChipList ChipModel::GetSortingChipByLayer(ChipList chips, bool ascending) {
    std::ranges::stable_sort(chips, {},
                             [&](const ChipInfo* chip) { return chip->Coordinates.layer * (ascending ? 1 : -1); });
    return chips;
}

ChipList ChipModel::GetOverlappedChips(bool up, const ChipInfo& chip) const {
    Coordinates neighbour = chip.Coordinates;
    neighbour.layer += up ? 1 : -1;
    return GetOverlappedChips(neighbour);
}

ChipList ChipModel::GetOverlappedChips(Coordinates coordinates) const {
    ChipList chips = _chipMap.Where([&](const ChipInfo& chip) {
        return !chip.Removed && chip.Coordinates.layer == coordinates.layer && chip.Coordinates.Overlaps(coordinates);
    });
    std::ranges::sort(chips, {},
                      [](const ChipInfo* chip) { return std::pair(chip->Coordinates.y, chip->Coordinates.x); });
    return chips;
}

// Any unremoved chip on a higher layer can lock, not just one on the next. A chip never locks
// itself, as Covers asks for a strictly higher layer.
bool ChipModel::CheckIfChipIsLocked(const ChipInfo& chip) const {
    return _chipMap.Find(
        [&](const ChipInfo& other) { return !other.Removed && other.Coordinates.Covers(chip.Coordinates); });
}

bool ChipModel::CheckNotOverlapCoordinates(Coordinates coordinates) const {
    return !_chipMap.Find([&](const ChipInfo& chip) {
        return !chip.Removed && chip.Coordinates.layer >= coordinates.layer && chip.Coordinates.Overlaps(coordinates);
    });
}

bool ChipModel::CheckMatchChip(const ChipList& chips) const {
    return chips.size() >= 2 && std::all_of(chips.begin() + 1, chips.end(),
                                            [&](const ChipInfo* chip) { return CheckMatchChip(*chips[0], *chip); });
}

bool ChipModel::CheckMatchChip(const ChipInfo& first, const ChipInfo& other) const {
    if (_isCheatMode && _isCheatMode()) return true;
    return &first != &other && first.TypeChip == other.TypeChip && first.ChipName == other.ChipName;
}

bool ChipModel::CheckMatchTypeChip(const std::vector<TypeChip>& typeChips) {
    return typeChips.size() >= 2 && std::ranges::count(typeChips, typeChips[0]) == std::ssize(typeChips);
}

int ChipModel::GetCountCoinsForChip(const ChipInfo& chip) {
    return IsCoinName(chip.ChipName) ? 3 : 1;
}

int ChipModel::GetTimeToCompleteLevel(int difficulty) const {
    constexpr float SecondsPerChip[] = {0.5f, 0.45f, 0.4f, 0.4f};
    if (difficulty < 0 || difficulty >= std::ssize(SecondsPerChip)) {
        Log::Assert();
        difficulty = 0;
    }
    // Chips flagged Removed count while they are on the board, and the fraction is cut: 90 chips
    // at difficulty 1 give 40.5, so 40 seconds.
    return static_cast<int>(static_cast<float>(GetChipsInMap(false, false).size()) * SecondsPerChip[difficulty]);
}

Vec2 ChipModel::GetPositionChipByCoordinates(Coordinates coordinates, bool minShift) const {
    const Vec2 steps = Vec2(coordinates.x, coordinates.y) - _levelXml.CenterCoordinates;
    // Layer 1 has no lift; layer 3 gets 50, or 25 with minShift. Grid y grows downwards, so it is
    // subtracted from the lift below, and 4 steps in x move a chip by the whole of SizeChip.x.
    const float lift = (minShift ? LayerShift / 2 : LayerShift) * static_cast<float>(coordinates.layer - 1);
    const Vec2 size = state::GameSettings::SizeChip;
    return {steps.x * size.x / Coordinates::ChipWidth, lift - steps.y * size.y / Coordinates::ChipHeight};
}

int ChipModel::GetSortingOrderChipByCoordinates(Coordinates coordinates) {
    // Distance from a point far above the board grows mainly with y, so lower rows rank higher
    // within a layer. Place (0, 6) gets 1006 on layer 1 and 2006 on layer 2.
    const float distance = glm::distance(Vec2(coordinates.x, coordinates.y), Vec2(0, -1000));
    return static_cast<int>(distance) + 1000 * coordinates.layer - 1000;
}

Coordinates ChipModel::GetReturnSpot() const {
    const Vec2 spot = _levelXml.CoordinatesForBoomerang;
    return {1, static_cast<int>(spot.x), static_cast<int>(spot.y)};
}

// Tries right, middle, left on a layer before going up: from x 10 that is 14, 10, 6. A removed
// chip's place counts as free. When all places are taken it asserts and returns the taken spot,
// for which MoveChipToBoard still finds a layer.
Coordinates ChipModel::GetCoordinatesForBoomerang() const {
    const Coordinates spot = GetReturnSpot();
    for (int layer = 1; layer <= ReturnLayers; ++layer) {
        for (const int side : {1, 0, -1}) {
            const Coordinates place{layer, spot.x + side * Coordinates::ChipWidth, spot.y};
            if (!GetChipByCoordinates(place, true)) return place;
        }
    }
    Log::Assert();
    return spot;
}

void ChipModel::MarkAllChipsDefault() {
    for (ChipInfo* chip : GetAllChips(false, false)) {
        // Every chip starts as locked so that a later update with skipUnlocked looks at it.
        chip->IsLocked = true;
        chip->Removed = false;
    }
}

void ChipModel::UpdateLockedStateChips(const ChipList& chips, bool skipUnlocked) const {
    for (ChipInfo* chip : chips) {
        // With skipUnlocked a chip can go from locked to free but not back, so pass false when
        // chips may have been covered.
        if (!chip->Removed && (chip->IsLocked || !skipUnlocked)) chip->IsLocked = CheckIfChipIsLocked(*chip);
    }
}

void ChipModel::MoveChipToDeck(ChipInfo& chip) {
    chip.Coordinates = {};
    chip.InDeck = true;
    if (!RemoveChipFromBoard(chip)) Log::Assert();
    _deck.push_back(&chip);
}

void ChipModel::MoveChipToBoard(ChipInfo& chip, Coordinates coordinates) {
    chip.InDeck = false;
    if (!RemoveChipFromDeck(chip)) Log::Assert();
    // A free place is kept as asked, even with nothing below it. If layer 3 is taken, the climb
    // starts at 1 and stops at the first gap, say 2; removed chips still on the board count as
    // taking up a place.
    if (GetChipByCoordinates(coordinates, false)) coordinates.layer = 1;
    while (GetChipByCoordinates(coordinates, false)) ++coordinates.layer;
    ChangeChipCoordinates(chip, coordinates);
}

void ChipModel::ChangeChipCoordinates(ChipInfo& chip, Coordinates coordinates) {
    // For a chip from the deck this does nothing. A chip already on the board frees its slot here
    // and Add takes that same slot back, so the listing order does not change.
    RemoveChipFromBoard(chip);
    chip.ChangeCoordinates(coordinates);
    chip.ChangeCreatePosition(GetPositionChipByCoordinates(coordinates, chip.MinimumShift));
    _chipMap.Add(chip);
}

}  // namespace level
