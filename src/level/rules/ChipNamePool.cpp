/*
 * Draws names from a bag that runs down with each draw. GenerateChipsNamesAvailableForPool has to
 * run first, as an empty bag is refilled from the list it makes. The bag can also be rebuilt from
 * chips that already have names, or lose single names.
 */
#include "level/rules/ChipNamePool.h"

#include <map>

#include "level/rules/ChipNames.h"

namespace level {

void ChipNamePool::GenerateChipsNamesAvailableForPool(const LevelXml& level) {
    _chipNamesPool.clear();
    _chipsNamesAvailableForPool = GetChipNames(level.GetGroupsNames(), level.MaxNamesCount);
    if (level.LevelWithCoins) CheckIfNeedToAddCoinChips();
}

void ChipNamePool::CheckIfNeedToAddCoinChips() {
    auto& names = _chipsNamesAvailableForPool;
    const auto coin = std::ranges::find_if(names, IsCoinName);
    if (coin == names.end()) return;
    const auto others = std::ssize(names) - std::ranges::count_if(names, IsCoinName);
    // With four other names and one coin this adds eight, giving nine coins to four others.
    names.insert(names.end(), 2 * others, std::string(*coin));
    _random.Shuffle(names);
}

std::string ChipNamePool::GetRandomChipName() {
    if (_chipNamesPool.empty()) _chipNamesPool = _chipsNamesAvailableForPool;
    if (_chipNamesPool.empty()) return {};
    std::swap(_random.Pick(_chipNamesPool), _chipNamesPool.back());
    std::string name = std::move(_chipNamesPool.back());
    _chipNamesPool.pop_back();
    return name;
}

void ChipNamePool::BuildChipNamesPool(const ChipList& chips) {
    _chipNamesPool.clear();
    std::map<std::string_view, int> counts;
    for (const ChipInfo* chip : chips) {
        // Counts of 3, 6 and so on add the name, so seven chips alike give two entries.
        if (!chip->ChipName.empty() && ++counts[chip->ChipName] % 3 == 0) _chipNamesPool.push_back(chip->ChipName);
    }
    _random.Shuffle(_chipNamesPool);
}

void ChipNamePool::RemoveChipNameInPool(const std::string& chipName) {
    const auto last = std::find(_chipNamesPool.rbegin(), _chipNamesPool.rend(), chipName);
    // base() points one past the match, hence the step back; only one copy goes.
    if (last != _chipNamesPool.rend()) _chipNamesPool.erase(std::prev(last.base()));
}

}  // namespace level
