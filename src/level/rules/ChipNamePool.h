#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "level/rules/ChipInfo.h"
#include "level/rules/LevelXml.h"

namespace level {

/// The bag that names are drawn from, one name per triple. It is refilled with the level's names when it runs empty.
class ChipNamePool {
public:
    explicit ChipNamePool(Random& random) : _random(random) {}

    /// Takes on the level's names and empties the bag. On a coin level two names in three are coins.
    void GenerateChipsNamesAvailableForPool(const LevelXml& level);
    const std::vector<std::string>& GetAvailableNames() const { return _chipsNamesAvailableForPool; }

    /// Takes a name out of the bag; empty when the level has none.
    std::string GetRandomChipName();
    /// Fills the bag with one name for each whole triple among the chips.
    void BuildChipNamesPool(const ChipList& chips);
    void BuildChipNamesPool(std::vector<std::string> chipNames) { _chipNamesPool = std::move(chipNames); }
    std::vector<std::string> CloneChipNamePool() const { return _chipNamesPool; }
    void RemoveChipNameInPool(const std::string& chipName);

private:
    void CheckIfNeedToAddCoinChips();

    Random& _random;
    std::vector<std::string> _chipsNamesAvailableForPool;
    std::vector<std::string> _chipNamesPool;
};

}  // namespace level
