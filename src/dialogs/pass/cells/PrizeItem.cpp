/*
 * Fills a prize cell with reward icons and keeps its take button and check mark in line with the
 * prize data. Init stores the data, builds the icons through the virtual CreateRewardItems and
 * then sets the marks without animation, so a derived cell can change the icons and keep that
 * order. The icons are gathered in RewardsItem, which sorting and the applied animation walk
 * through later. Take asks the season to consume the prize first, and goes on to the marks and the
 * animation only if that succeeds.
 */
#include "dialogs/pass/cells/PrizeItem.h"

#include "dialogs/pass/Season.h"
#include "engine/controls/Button.h"
#include "engine/core/Enum.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/CommonFunctions.h"
#include "frame/Log.h"
#include "ui/bubbles/SimpleBubble.h"
#include "ui/items/GameItem.h"
#include "ui/items/RewardItem.h"

namespace dialogs {

namespace {

constexpr int LinkLockedText = 100;
constexpr float BubbleTime = 0.3f, AppliedStep = 0.1f;

// A count of 3 reads "x3" by default, while coins use the dotted number format and unlimited
// hearts show their time instead of a count.
std::string CountLabel(const state::RewardData& reward) {
    switch (reward.TypeReward) {
        case state::TypeReward::UnlimitedHearts: return frame::TimeString(static_cast<int>(reward.Time), true);
        case state::TypeReward::Coins: return frame::GetCountStringDividedByDot(reward.Count);
        default: return fmt::format("x{}", reward.Count);
    }
}

}  // namespace

void PrizeItem::Describe(Fields& fields) {
    fields("button", _button);
    fields("dummyToBubble", _dummyToBubble);
    fields("dummyToRewards", _dummyToRewards);
    fields("checker", _checker);
    fields("takeButton", _takeButton);
}

void PrizeItem::Init(state::PrizeData& prizeData) {
    PrizeData = prizeData;
    // Needs PrizeData to be set already. Icons are appended to RewardsItem and earlier ones are
    // not removed, so call Init once per cell.
    CreateRewardItems();
    UpdateState(false);
}

void PrizeItem::CreateRewardItems() {
    CreateOnAnchors(PrizeData->RewardsData().Rewards);
}

std::string_view PrizeItem::GetRewardItemName(state::TypeReward typeReward) const {
    return EnumName(typeReward);
}

void PrizeItem::CreateOnAnchors(const std::vector<state::RewardData>& rewards) {
    if (rewards.size() > _dummyToRewards.size()) frame::Log::Assert(this, "too few reward anchors");

    // The loop runs over the anchors, so rewards past the last anchor get no icon. With three
    // anchors and two rewards, the first two anchors are active and the third is switched off.
    for (std::size_t i = 0; i < _dummyToRewards.size(); ++i) {
        _dummyToRewards[i]->SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        ui::RewardItem* item = CreateRewardItem(GetRewardItemName(rewards[i].TypeReward), *_dummyToRewards[i]);
        if (item) item->SetCountLabel(CountLabel(rewards[i]));
    }
}

ui::RewardItem* PrizeItem::CreateRewardItem(std::string_view name, Node& dummy) {
    auto* item = Prefab(fmt::format("Prefabs/Dialogs/BattlePass/Items/{}", name)).Instantiate<ui::RewardItem>(dummy);
    // Only icons that were really created are added, so a failed one leaves no null entry for the
    // loops over the list.
    if (item) RewardsItem.emplace_back(item);
    return item;
}

void PrizeItem::SetSortingLayer(std::string_view layer) {
    for (const auto& item : RewardsItem) item->GetGameItem().SetSortingLayer(layer);
}

void PrizeItem::SetSortingOrder(int order) {
    for (const auto& item : RewardsItem) item->GetGameItem().SetSortingOrder(order + 2);
}

bool PrizeItem::IsLinkUnlocked() const {
    return PrizeData->ParentChainLinkData().IsUnlock(true);
}

void PrizeItem::Unlock(Callback onComplete) {
    _takeButton->Show(true, StateTime, 0, onComplete);
}

void PrizeItem::UpdateState(bool smoothly, Callback onComplete) {
    // At most one mark is shown: an open prize has the button until it is consumed and the check
    // mark afterwards, and a closed prize has neither.
    const bool isOpen = IsLinkUnlocked() && !PrizeData->IsLock();
    _takeButton->SetShown(isOpen && !PrizeData->IsConsume(), smoothly, StateTime);
    // Only this call carries onComplete, so the two marks do not each run it.
    _checker->SetShown(isOpen && PrizeData->IsConsume(), smoothly, StateTime, 0, onComplete);
}

void PrizeItem::Take() {
    if (!Season().ConsumePrize(*PrizeData)) return;
    UpdateState(true);
    PlayApplyRewardsAnimation();
}

void PrizeItem::PlayApplyRewardsAnimation() {
    float delay = 0;
    for (const auto& item : RewardsItem) {
        item->GetGameItem().PlayApplied(delay);
        // Staggers the icons: three of them start at delays of 0, 0.1 and 0.2.
        delay += AppliedStep;
    }
}

void PrizeItem::CreateLockBubble() {
    // While a bubble is held, another call does nothing, so repeated taps do not pile bubbles up.
    if (_simpleBubble) return;
    _simpleBubble = ui::SimpleBubble::Create("SimpleBubble", *_dummyToBubble, LinkLockedText, 0.8f);
    if (!_simpleBubble) return;
    _simpleBubble->SetSortingLayerAndOrder("Dialogs", 400);
    _simpleBubble->Show(true, BubbleTime);
    // The wait covers the 0.3 of the showing and 1 more, so the bubble is dismissed after 1.3.
    DelayedCall(_simpleBubble.Get(), BubbleTime + 1, &ui::SimpleBubble::Dismiss);
}

}  // namespace dialogs
