/*
 * Translates between the booster, reward and icon enums by the spelling of their enumerators.
 * Renaming one in a single enum therefore still compiles but breaks the link, and the booster
 * tests, which use the same lookup, then answer false.
 */
#include "frame/EnumHelper.h"

#include "engine/core/Enum.h"

namespace frame {

namespace {

template <class To, class From>
To SameName(From value) {
    // The target enum needs a None of its own to fall back on.
    return ParseEnum<To>(EnumName(value)).value_or(To::None);
}

}  // namespace

state::TypeReward EnumHelper::ConvertToTypeReward(level::TypeBooster type) {
    return SameName<state::TypeReward>(type);
}

level::TypeBooster EnumHelper::ConvertToTypeBooster(state::TypeReward type) {
    return SameName<level::TypeBooster>(type);
}

level::TypeBooster EnumHelper::ConvertToTypeBooster(ui::TypeItem type) {
    return SameName<level::TypeBooster>(type);
}

ui::TypeItem EnumHelper::ConvertToTypeItem(state::TypeReward type) {
    // Coins and Coin are spelled differently, so this pair is mapped by hand.
    return type == state::TypeReward::Coins ? ui::TypeItem::Coin : SameName<ui::TypeItem>(type);
}

bool EnumHelper::IsBooster(state::TypeReward type) {
    return ConvertToTypeBooster(type) != level::TypeBooster::None;
}

bool EnumHelper::IsBooster(ui::TypeItem type) {
    return ConvertToTypeBooster(type) != level::TypeBooster::None;
}

}  // namespace frame
