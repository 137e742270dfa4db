#pragma once

#include "ui/items/RewardItem.h"

namespace dialogs {

/// The prize of one sector. Fields: `rewardItem`, `icon` (the part that is highlighted when it wins).
class RouletteRewardItem final : public Component {
public:
    void Describe(Fields& fields) override;

    ui::RewardItem& RewardItem() const { return *_rewardItem; }
    ui::GameItem& Icon() const { return *_icon; }

    /// Brings the icon to the front and enlarges it.
    void Highlight();
    /// The highlighted icon floats off and a new one grows in its place.
    void Renew(Callback onComplete);

private:
    Ref<ui::RewardItem> _rewardItem;
    Ref<ui::GameItem> _icon;
};

}  // namespace dialogs
