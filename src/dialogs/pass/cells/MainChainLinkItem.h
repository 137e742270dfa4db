#pragma once

#include "dialogs/pass/cells/ChainLinkItem.h"

namespace dialogs {

/// The last link, whose one large prize needs no gold pass. Further field: `prizeItem`.
class MainChainLinkItem final : public ChainLinkItem {
public:
    void Describe(Fields& fields) override;
    void Init(state::ChainLinkData& chainLinkData, BattlePasDialog& battlePasDialog) override;
    void SetSortingOrder(int order) override;

private:
    Ref<PrizeItem> _prizeItem;
};

}  // namespace dialogs
