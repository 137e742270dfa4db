#pragma once

namespace ui {

/// The icons of the interface.
enum class TypeItem { None, Coin, Star, UnlimitedHearts, Undo, Shuffle, Boomerang, Bomb, AddSlot, Heart };

}  // namespace ui
