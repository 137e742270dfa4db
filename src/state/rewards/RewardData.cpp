/*
 * Converts between booster and reward types through `EnumHelper`, so that a reward needs to store
 * only its `TypeReward`.
 */
#include "state/rewards/RewardData.h"

#include "frame/EnumHelper.h"

namespace state {

RewardData::RewardData(level::TypeBooster type, int count, bool isLock)
    : RewardData(frame::EnumHelper::ConvertToTypeReward(type), count, isLock) {}

level::TypeBooster RewardData::Booster() const {
    return frame::EnumHelper::ConvertToTypeBooster(TypeReward);
}

}  // namespace state
