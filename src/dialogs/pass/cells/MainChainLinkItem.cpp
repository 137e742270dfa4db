/*
 * Adds one prize to the common link behaviour, filling it from the link's free prize data and
 * sorting it at the same order as the link, with no offset.
 */
#include "dialogs/pass/cells/MainChainLinkItem.h"

#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(MainChainLinkItem);

void MainChainLinkItem::Describe(Fields& fields) {
    ChainLinkItem::Describe(fields);
    fields("prizeItem", _prizeItem);
}

void MainChainLinkItem::Init(state::ChainLinkData& chainLinkData, BattlePasDialog& battlePasDialog) {
    ChainLinkItem::Init(chainLinkData, battlePasDialog);
    InitPrize(*_prizeItem, state::TypePrize::Free);
}

void MainChainLinkItem::SetSortingOrder(int order) {
    ChainLinkItem::SetSortingOrder(order);
    _prizeItem->SetSortingOrder(order);
}

}  // namespace dialogs
