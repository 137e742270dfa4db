/*
 * Groups matching chips into chains of up to three and ranks them by how useful they are to take.
 * `BuildChainsChips` first weighs the chips against the deck and then uses the weights twice, to
 * order chips within a group and to order the finished chains. Weights and skip flags are scratch
 * data kept on the chips themselves, so two builds must not overlap on the same chips.
 */
#include "level/rules/Chains.h"

#include "level/rules/ChipModel.h"

namespace level {

namespace {

// Despite the name, this keeps the chips that match `firstChip` and drops those already placed in
// a chain.
ChipList FilterOutChipsThatMatch(const ChipModel& model, const ChipList& chips, const ChipInfo& firstChip) {
    return FilterChips(
        chips, [&](const ChipInfo& chip) { return !chip.SkipToBuildChains && model.CheckMatchChip(firstChip, chip); });
}

}  // namespace

float ChainInfo::GetWeight() const {
    float weight = 0;
    for (const ChipInfo* chip : Chips) weight += chip->Weight;
    return weight;
}

ChipList ChainInfo::GetChipsInMap() const {
    return FilterChips(Chips, [](const ChipInfo& chip) { return !chip.InDeck; });
}

float GetChipWeight(const ChipModel& model, const ChipInfo& chip) {
    if (chip.InDeck) return 100;
    const auto layer = static_cast<float>(chip.Coordinates.layer);
    if (model.CheckIfChipIsLocked(chip)) return layer;
    const auto matches = std::ranges::count_if(model.GetChipsInDeck(false),
                                               [&](const ChipInfo* held) { return model.CheckMatchChip(chip, *held); });
    // A free chip on layer 2 that matches two deck chips weighs 10 + 40 + 2 = 52; if locked it
    // would weigh just 2.
    return 10 + 20 * static_cast<float>(matches) + layer;
}

std::vector<ChainInfo> BuildChainsChips(const ChipModel& model, const ChipList& chips) {
    for (ChipInfo* chip : chips) chip->Weight = GetChipWeight(model, *chip);

    std::vector<ChainInfo> chains;
    for (ChipInfo* first : chips) {
        // Raising the flag here also keeps `first` out of its own group, where it is then inserted
        // once by hand.
        if (std::exchange(first->SkipToBuildChains, true)) continue;
        ChipList group = FilterOutChipsThatMatch(model, chips, *first);
        group.insert(group.begin(), first);
        std::ranges::stable_sort(group, std::greater(), &ChipInfo::Weight);
        for (std::size_t i = 0; i < group.size(); ++i) {
            // Every third chip opens a new chain, so seven matching chips give chains of 3, 3 and
            // 1, the heaviest chips in the first.
            if (i % 3 == 0) chains.emplace_back();
            group[i]->SkipToBuildChains = true;
            chains.back().Chips.push_back(group[i]);
        }
    }
    // This has to come before the reset below, because `GetWeight` adds up the chips' current
    // weights.
    std::ranges::stable_sort(chains, std::greater(), &ChainInfo::GetWeight);

    for (ChipInfo* chip : chips) {
        chip->Weight = 0;
        chip->SkipToBuildChains = false;
    }
    return chains;
}

}  // namespace level
