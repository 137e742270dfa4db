/*
 * Lists the kinds of reward that a `RewardData` can carry.
 */
#pragma once

namespace state {

enum class TypeReward { None, Coins, UnlimitedHearts, Undo, Shuffle, Boomerang, Bomb, AddSlot, Heart };

}  // namespace state
