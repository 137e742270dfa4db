/*
 * A removed chip leaves a null gap whose index is remembered, so the others keep their places, and
 * the newest gap is filled first.
 */
#include "level/rules/ChipMap.h"

namespace level {

void ChipMap::Add(ChipInfo& chip) {
    if (_emptySlots.empty()) return _slots.push_back(&chip);
    _slots[_emptySlots.back()] = &chip;
    _emptySlots.pop_back();
}

bool ChipMap::Remove(const ChipInfo& chip) {
    const auto slot = std::ranges::find(_slots, &chip);
    if (slot == _slots.end()) return false;
    *slot = nullptr;
    _emptySlots.push_back(slot - _slots.begin());
    return true;
}

}  // namespace level
