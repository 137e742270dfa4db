#pragma once

#include <vector>

#include "level/rules/ChipInfo.h"

namespace level {

class ChipModel;

/// Up to three matching chips that can be collected together, heaviest first.
struct ChainInfo {
    ChipList Chips;

    /// Meaningful only while chains are being built: the chips' weights are reset afterwards.
    float GetWeight() const;
    ChipList GetChipsInMap() const;
};

/// How much a chip is worth taking: deck chips most, then free chips that match the deck, then higher layers.
float GetChipWeight(const ChipModel& model, const ChipInfo& chip);

/// Cuts the chips into chains, best first.
std::vector<ChainInfo> BuildChainsChips(const ChipModel& model, const ChipList& chips);

}  // namespace level
