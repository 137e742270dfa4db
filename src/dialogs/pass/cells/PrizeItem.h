#pragma once

#include <vector>

#include "dialogs/pass/other/ScaleWidgets.h"
#include "state/battlepas/PrizeData.h"

// clang-format off
namespace engine { class Button; }
namespace ui { class RewardItem; class SimpleBubble; }
// clang-format on

namespace dialogs {

/// One prize of a link: its reward icons, its take button and its check mark.
/// Fields: `button`, `dummyToBubble`, `dummyToRewards`, `checker`, `takeButton`.
class PrizeItem : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void Init(state::PrizeData& prizeData);

    Button& GetButton() const { return *_button; }
    virtual void SetSortingLayer(std::string_view layer);
    /// The icons lie two orders higher.
    virtual void SetSortingOrder(int order);

    /// Its link has just been unlocked.
    virtual void Unlock(Callback onComplete = {});
    virtual void UpdateState(bool smoothly, Callback onComplete = {});
    /// Grants the prize and shows it. Nothing happens when it was taken before.
    void Take();
    virtual void PlayApplyRewardsAnimation();
    /// Says that the link is still locked.
    void CreateLockBubble();

    Ref<state::PrizeData> PrizeData;
    std::vector<Ref<ui::RewardItem>> RewardsItem;

protected:
    static constexpr float StateTime = 0.4f;

    PrizeItem() = default;

    virtual void CreateRewardItems();
    /// The name of a reward's icon template.
    virtual std::string_view GetRewardItemName(state::TypeReward typeReward) const;
    /// One icon on each anchor, for as far as both go.
    void CreateOnAnchors(const std::vector<state::RewardData>& rewards);
    ui::RewardItem* CreateRewardItem(std::string_view name, Node& dummy);
    bool IsLinkUnlocked() const;

    Ref<Other::TakeButton> _takeButton;

private:
    Ref<Button> _button;
    Ref<Node> _dummyToBubble;
    std::vector<Ref<Node>> _dummyToRewards;
    Ref<Other::Checker> _checker;
    Ref<ui::SimpleBubble> _simpleBubble;
};

}  // namespace dialogs
