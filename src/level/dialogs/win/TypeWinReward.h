#pragma once

namespace level {

/// What a slot of the win dialog shows. It tells the home screen where the slot's icon flies to.
enum class TypeWinReward { None, Star, Coin, BattlePasKey };

}  // namespace level
