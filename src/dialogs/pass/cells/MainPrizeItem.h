#pragma once

#include "dialogs/pass/cells/PrizeItem.h"
#include "engine/text/Text.h"

namespace dialogs {

/// The prize at the end of the chain: a heap of coins, with the other rewards beside it.
/// Further fields: `dummyToCoins`, `coinsCountLabel`.
class MainPrizeItem final : public PrizeItem {
public:
    void Describe(Fields& fields) override;

private:
    void CreateRewardItems() override;

    Ref<Node> _dummyToCoins;
    Ref<Text> _coinsCountLabel;
};

}  // namespace dialogs
