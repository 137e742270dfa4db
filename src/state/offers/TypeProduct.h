/*
 * Names what an offer can give, matched against the catalogue's product keys.
 */
#pragma once

namespace state {

enum class TypeProduct { Coin, Heart, UnlimitedHearts, Undo, Shuffle, Boomerang, Bomb, AddSlot };

}  // namespace state
