/*
 * The order of these values matters: they index the table of booster texts.
 */
#pragma once

namespace level {

enum class TypeBooster { Undo, Boomerang, Shuffle, Bomb, AddSlot, None };

}  // namespace level
