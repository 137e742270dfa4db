/*
 * Holds the prizes of one link and answers whether the link is open and emptied, asking the pass
 * for its progress.
 */
#include "state/battlepas/ChainLinkData.h"

#include "state/battlepas/BattlePas.h"

namespace state {

std::vector<Ref<PrizeData>> ChainLinkData::PrizeData() {
    return {_prizes.begin(), _prizes.end()};
}

std::vector<Ref<PrizeData>> ChainLinkData::GetPrizeDataByType(TypePrize type) {
    auto prizes = PrizeData();
    std::erase_if(prizes, [type](const auto& prize) { return prize->TypePrize() != type; });
    return prizes;
}

void ChainLinkData::SetPrizes(std::vector<state::PrizeData> prizes) {
    _prizes = std::move(prizes);
    // Done once the prizes are in place; their saved keys need the id of this link.
    for (auto& prize : _prizes) prize.SetParentLink(this);
}

// True counts only links already paid for; false adds those that unspent progress would reach.
bool ChainLinkData::IsUnlock(bool byCurrentChainLinkId) const {
    return _id <= (byCurrentChainLinkId ? _battlePas.GetCurrentChainLinkId()
                                        : _battlePas.GetMaxChainLinkIdAvailableForUnlock());
}

bool ChainLinkData::CheckAllPrizesConsume() const {
    return std::ranges::all_of(_prizes, &state::PrizeData::IsConsume);
}

}  // namespace state
