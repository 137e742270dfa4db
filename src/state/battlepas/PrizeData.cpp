/*
 * Answers a prize's questions through its parent link's season pass, so that link must be set
 * first.
 */
#include "state/battlepas/PrizeData.h"

#include "state/battlepas/BattlePas.h"

namespace state {

bool PrizeData::IsLock() const {
    return _type == TypePrize::Paid && !_parentLink->BattlePas().IsGoldPassWasPurchased();
}

bool PrizeData::IsConsume() const {
    return _parentLink->BattlePas().CheckConsumePrize(*this);
}

}  // namespace state
