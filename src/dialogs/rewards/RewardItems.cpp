/*
 * Gives reward icons their template, their label and their flight to the home screen.
 * SetOffToCounter prepares the item, the caller moves it, and the returned callback ends the
 * flight and updates the counter through RefreshCounter.
 */
#include "dialogs/rewards/RewardItems.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "frame/CommonFunctions.h"
#include "frame/EnumHelper.h"
#include "frame/MainController.h"
#include "mainboard/MainBoard.h"
#include "state/User.h"
#include "ui/buttons/AnimatedButton.h"

namespace dialogs {

Prefab ItemPrefab(std::string_view folder, const state::RewardData& reward) {
    return Prefab(fmt::format("{}/{}", folder, EnumName(reward.TypeReward)));
}

std::string AmountLabel(const state::RewardData& reward, std::string_view countPrefix) {
    // A count wins over a time: count 3 with the prefix "x" gives "x3" even if Time is set.
    if (reward.Count > 0) return fmt::format("{}{}", countPrefix, reward.Count);
    return reward.Time > 0 ? frame::TimeString(static_cast<int>(reward.Time), true) : "";
}

void RefreshCounter(ui::TypeItem type) {
    using enum ui::TypeItem;
    state::User& user = frame::Root().User();
    if (type == Coin) {
        user.WasChangeCoinsCount(true);
    } else if (type == Heart || type == UnlimitedHearts) {
        user.WasChangeHeartsCount(true);
    } else if (frame::EnumHelper::IsBooster(type)) {
        user.WasChangeBoosterCount(frame::EnumHelper::ConvertToTypeBooster(type), true);
    }
}

Callback SetOffToCounter(ui::GameItem& item, ui::TypeItem type) {
    const auto [holder, button] = mainboard::TheBoard().GetDummyToFlyItem(type);
    item.SetParent(*holder);
    item.EnableTrail();
    // The counter is held as a Ref and tested on landing, because it may be gone by then. The item
    // is captured by reference and is also the owner of the callback.
    const auto land = [&item, type, counter = Ref(button)] {
        if (counter) counter->PlayCollisionAnimation();
        RefreshCounter(type);
        item.Vanish();
    };
    return {&item, land};
}

}  // namespace dialogs
