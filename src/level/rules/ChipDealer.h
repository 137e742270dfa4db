#pragma once

#include <string>

#include "level/rules/ChipModel.h"
#include "level/rules/ChipNamePool.h"

namespace level {

/// Names the chips by playing the board in thought: a chip is named while it is free, which frees those under it.
/// The difficulty, 0 to 3, picks the recipe. No recipe promises that the deal can be cleared.
class ChipDealer {
public:
    ChipDealer(ChipModel& model, Random& random) : _model(model), _random(random), _pool(random) {}

    /// Deals a freshly built board, spreading its chips out if it must. False when it cannot be dealt.
    bool GenerateChipNames(int difficulty);
    /// Turns two dealt triples into season-pass keys: one on a level in parts, none on a coin level.
    void AddBattlePasChips();
    /// Deals the board's names anew, so that the deck's best chips can be completed first. Every name keeps its count
    /// and the deck keeps its names; when no such deal is found nothing changes.
    void ShuffleChips(int difficulty);

private:
    /// One chip that an open triple still lacks.
    struct Pending {
        std::string name;
        int idMatch;
    };

    bool StartTryingToCompleteLevel(const ChipList& chips, int difficulty);
    /// With `strict` off, only the closing step of the recipe can fail it.
    bool MixingChips(const ChipList& chips, int difficulty, bool strict);
    bool ForceThreeChips(const ChipList& chips, int count);
    bool LockThreeChips(const ChipList& chips);
    bool SuperMixing(const ChipList& chips, int sizePool);
    bool HardMixing(const ChipList& chips);
    bool MoveBestChainChipsToTop(const ChipList& chips);
    void RecalculateChipCoordinates();

    Pending OpenTriple() { return {_pool.GetRandomChipName(), _idMatch++}; }
    bool NameNextChip(const ChipList& chips, const Pending& entry);
    ChipList GetFreeChipToGenerateNames(const ChipList& chips, int needCount);
    ChipInfo* GetLowestOverlappedChip(const ChipList& chips) const;

    ChipModel& _model;
    Random& _random;
    ChipNamePool _pool;
    int _idMatch = 0;
};

}  // namespace level
