#pragma once

#include "dialogs/pass/cells/PrizeItem.h"

namespace dialogs {

/// A prize that needs the gold pass. Further field: `lock`.
class PaidPrizeItem final : public PrizeItem {
public:
    void Describe(Fields& fields) override;

    void Unlock(Callback onComplete = {}) override;
    void UpdateState(bool smoothly, Callback onComplete = {}) override;
    /// The first link's prize comes with the gold pass and needs no tap.
    void AutomaticallyConsumePrizeIfNeed();

private:
    std::string_view GetRewardItemName(state::TypeReward typeReward) const override;
    bool IsFirstPay() const;

    Ref<Other::Lock> _lock;
};

}  // namespace dialogs
