#pragma once

#include "dialogs/pass/cells/ChainLinkItem.h"
#include "dialogs/pass/cells/FreePrizeItem.h"

namespace dialogs {

/// A link with a free and a paid prize. Further fields: `freePrizeItem`, `paidPrizeItem`.
class SimpleChainLinkItem final : public ChainLinkItem {
public:
    void Describe(Fields& fields) override;
    void Init(state::ChainLinkData& chainLinkData, BattlePasDialog& battlePasDialog) override;
    void SetSortingOrder(int order) override;

    FreePrizeItem& GetFreePrizeItem() const { return *_freePrizeItem; }

private:
    Ref<FreePrizeItem> _freePrizeItem;
    Ref<PrizeItem> _paidPrizeItem;
};

}  // namespace dialogs
