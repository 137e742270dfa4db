#pragma once

#include "frame/Vocabulary.h"
#include "state/rewards/RewardsData.h"

namespace state {

class ChainLinkData;

enum class TypePrize { None, Free, Paid };

/// One prize of the season pass. It lives until the next season's chain is built.
class PrizeData : public Object {
public:
    int Id() const { return _id; }
    state::TypePrize TypePrize() const { return _type; }
    const state::RewardsData& RewardsData() const { return _rewardsData; }
    ChainLinkData& ParentChainLinkData() const { return *_parentLink; }

    void SetId(int id) { _id = id; }
    void SetType(state::TypePrize type) { _type = type; }
    void SetRewardsData(state::RewardsData rewardsData) { _rewardsData = std::move(rewardsData); }
    void SetParentLink(const Ref<ChainLinkData>& link) { _parentLink = link; }

    /// A paid prize, without the gold pass.
    bool IsLock() const;
    bool IsConsume() const;

private:
    int _id = 0;
    state::TypePrize _type = state::TypePrize::None;
    state::RewardsData _rewardsData;
    Ref<ChainLinkData> _parentLink;
};

}  // namespace state
