/*
 * Adds a lock to the prize, shown while the link is open but the prize itself is still locked. The
 * prize of link 1 is a special case: its rewards share one icon name, and a state update consumes
 * it without a tap.
 */
#include "dialogs/pass/cells/PaidPrizeItem.h"

#include "dialogs/pass/Season.h"
#include "engine/scene/Fields.h"

namespace dialogs {

REGISTER_COMPONENT(PaidPrizeItem);

void PaidPrizeItem::Describe(Fields& fields) {
    PrizeItem::Describe(fields);
    fields("lock", _lock);
}

bool PaidPrizeItem::IsFirstPay() const {
    return PrizeData->ParentChainLinkData().Id() == 1;
}

std::string_view PaidPrizeItem::GetRewardItemName(state::TypeReward typeReward) const {
    return IsFirstPay() ? "FirsPay" : PrizeItem::GetRewardItemName(typeReward);
}

void PaidPrizeItem::Unlock(Callback onComplete) {
    constexpr float Time = 0.2f;
    // An open link does not make the prize open, so the mark to bring in depends on the prize's
    // own lock.
    if (PrizeData->IsLock()) {
        _lock->Show(true, Time, 0, onComplete);
    } else {
        _takeButton->Show(true, Time, 0, onComplete);
    }
}

void PaidPrizeItem::UpdateState(bool smoothly, Callback onComplete) {
    // Consuming comes before the base update, which then picks the marks from the resulting state.
    if (IsLinkUnlocked() && !PrizeData->IsLock()) AutomaticallyConsumePrizeIfNeed();
    _lock->SetShown(IsLinkUnlocked() && PrizeData->IsLock(), smoothly, StateTime);
    PrizeItem::UpdateState(smoothly, onComplete);
}

void PaidPrizeItem::AutomaticallyConsumePrizeIfNeed() {
    if (IsFirstPay()) Season().ConsumePrize(*PrizeData);
}

}  // namespace dialogs
