/*
 * Builds the icons of the main prize: coins become one fixed picture with a count label, and the
 * remaining rewards go to the shared anchors.
 */
#include "dialogs/pass/cells/MainPrizeItem.h"

#include "engine/scene/Fields.h"
#include "frame/CommonFunctions.h"
#include "ui/items/RewardItem.h"

namespace dialogs {

REGISTER_COMPONENT(MainPrizeItem);

void MainPrizeItem::Describe(Fields& fields) {
    PrizeItem::Describe(fields);
    fields("dummyToCoins", _dummyToCoins);
    fields("coinsCountLabel", _coinsCountLabel);
}

void MainPrizeItem::CreateRewardItems() {
    std::vector<state::RewardData> products;
    for (const state::RewardData& reward : PrizeData->RewardsData().Rewards) {
        if (reward.TypeReward == state::TypeReward::Coins) {
            _coinsCountLabel->SetText(frame::GetCountStringDividedByDot(reward.Count));
        } else if (reward.TypeReward != state::TypeReward::None) {
            products.push_back(reward);
        }
    }

    // Made whether or not the rewards hold coins. CreateRewardItem also adds the picture to
    // RewardsItem, so it is sorted and animated with the others.
    const ui::RewardItem* coins = CreateRewardItem("CoinsMain", *_dummyToCoins);
    CreateOnAnchors(products);
    for (const auto& item : RewardsItem) {
        // The coin picture is in the list too, and the pointer comparison lets it keep its size.
        if (item != coins) item->GetNode().SetLocalScale(0.75f);
    }
}

}  // namespace dialogs
