#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Prefab.h"
#include "state/rewards/RewardData.h"
#include "ui/items/GameItem.h"
#include "ui/items/TypeItem.h"

// What the wheel, the chests and the money box do alike with the icons of their rewards.
namespace dialogs {

/// The template named after the reward's kind in that folder.
Prefab ItemPrefab(std::string_view folder, const state::RewardData& reward);
/// The count after its prefix, else the short duration, else nothing.
std::string AmountLabel(const state::RewardData& reward, std::string_view countPrefix = {});
/// Lets the counter of that kind catch up with a grant that was made quietly.
void RefreshCounter(ui::TypeItem type);
/// Moves the item in with the home screen's counter of that kind, so that its flight there outlasts the dialog. The
/// answer is for the flight's end: the counter bounces and catches up while the item vanishes.
Callback SetOffToCounter(ui::GameItem& item, ui::TypeItem type);

}  // namespace dialogs
