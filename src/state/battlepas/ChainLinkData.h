#pragma once

#include "state/battlepas/PrizeData.h"

namespace state {

class BattlePas;

enum class TypeChainLink { None, Simple, Main };

/// One link of the season pass: a free and a paid prize, or the main prize at the end.
class ChainLinkData : public Object {
public:
    explicit ChainLinkData(const state::BattlePas& battlePas) : _battlePas(battlePas) {}
    ChainLinkData(const ChainLinkData&) = delete;

    int Id() const { return _id; }
    state::TypeChainLink TypeChainLink() const { return _type; }
    std::vector<Ref<state::PrizeData>> PrizeData();
    std::vector<Ref<state::PrizeData>> GetPrizeDataByType(TypePrize type);
    const state::BattlePas& BattlePas() const { return _battlePas; }

    void SetId(int id) { _id = id; }
    void SetType(state::TypeChainLink type) { _type = type; }
    /// Becomes their parent link.
    void SetPrizes(std::vector<state::PrizeData> prizes);

    /// With false, a link that the unspent progress would open counts too.
    bool IsUnlock(bool byCurrentChainLinkId) const;
    bool CheckAllPrizesConsume() const;

private:
    const state::BattlePas& _battlePas;
    int _id = 0;
    state::TypeChainLink _type = state::TypeChainLink::None;
    std::vector<state::PrizeData> _prizes;
};

}  // namespace state
