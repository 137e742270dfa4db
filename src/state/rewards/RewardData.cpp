#include "state/rewards/RewardData.h"

#include "engine/core/Enum.h"
#include "frame/EnumHelper.h"
#include "frame/Vocabulary.h"

namespace state {

RewardData::RewardData(level::TypeBooster type, int count, bool isLock)
    : RewardData(frame::EnumHelper::ConvertToTypeReward(type), count, isLock) {}

level::TypeBooster RewardData::Booster() const {
    return ParseEnum<level::TypeBooster>(EnumName(TypeReward)).value_or(level::TypeBooster::None);
}

}  // namespace state
