#pragma once

#include "frame/Vocabulary.h"
#include "level/TypeBooster.h"
#include "state/rewards/TypeReward.h"
#include "ui/items/TypeItem.h"

/// Between boosters, rewards and icons. A kind without a counterpart gives None.
namespace frame::EnumHelper {

state::TypeReward ConvertToTypeReward(level::TypeBooster type);
level::TypeBooster ConvertToTypeBooster(state::TypeReward type);
level::TypeBooster ConvertToTypeBooster(ui::TypeItem type);
ui::TypeItem ConvertToTypeItem(state::TypeReward type);
bool IsBooster(state::TypeReward type);
bool IsBooster(ui::TypeItem type);

}  // namespace frame::EnumHelper
