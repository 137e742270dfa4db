/*
 * Fills the two prizes of a link, free and paid, from the matching prize data, and passes the
 * link's sorting order on to both.
 */
#include "dialogs/pass/cells/SimpleChainLinkItem.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(SimpleChainLinkItem);

void SimpleChainLinkItem::Describe(Fields& fields) {
    ChainLinkItem::Describe(fields);
    fields("freePrizeItem", _freePrizeItem);
    fields("paidPrizeItem", _paidPrizeItem);
}

void SimpleChainLinkItem::Init(state::ChainLinkData& chainLinkData, BattlePasDialog& battlePasDialog) {
    ChainLinkItem::Init(chainLinkData, battlePasDialog);
    InitPrize(*_freePrizeItem, state::TypePrize::Free);
    InitPrize(*_paidPrizeItem, state::TypePrize::Paid);
}

void SimpleChainLinkItem::SetSortingOrder(int order) {
    ChainLinkItem::SetSortingOrder(order);
    // For a link order of 10 the free prize is given 12, so its canvas lands on 14 and its icons
    // on 15, above the paid icons at 12.
    _freePrizeItem->SetSortingOrder(order + 2);
    _paidPrizeItem->SetSortingOrder(order);
}

}  // namespace dialogs
