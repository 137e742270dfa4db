/*
 * Holds a fixed set of places, one for each node described under "slots", and puts a joining chip
 * into the first free one. Taking a chip out leaves its place open where it was, so the others
 * don't shift and the next chip fills that gap.
 */
#include "level/deck/SlotGroup.h"

#include "engine/scene/Fields.h"
#include "level/chips/ChipObject.h"

namespace level {

REGISTER_COMPONENT(SlotGroup);

void SlotGroup::Describe(Fields& fields) {
    std::vector<Ref<Node>> dummies;
    fields("slots", dummies);
    for (const Ref<Node>& dummy : dummies) _slots.push_back({dummy, {}});
}

ChipViews SlotGroup::GetChips() const {
    ChipViews chips;
    for (const Slot& slot : _slots) {
        if (slot.chip) chips.push_back(slot.chip);
    }
    return chips;
}

bool SlotGroup::IsHaveEmptySlot() const {
    return std::ranges::any_of(_slots, [](const Slot& slot) { return !slot.chip; });
}

void SlotGroup::AddChip(ChipObject& chip) {
    const auto empty = std::ranges::find_if(_slots, [](const Slot& slot) { return !slot.chip; });
    // A full group ignores the chip and doesn't tell the caller, so IsHaveEmptySlot has to be
    // asked first.
    if (empty == _slots.end()) return;
    empty->chip = chip;
    chip.ChangeLayer(*empty->dummy);
}

bool SlotGroup::ReturnChip(const ChipObject& chip) {
    // Matched by address, since the chips of a group are equal to each other.
    const auto own = std::ranges::find_if(_slots, [&](const Slot& slot) { return slot.chip == &chip; });
    if (own == _slots.end()) return false;
    own->chip = nullptr;
    return true;
}

void SlotGroup::SetPosition(Vec2 position, bool smoothly) {
    // The first call has no stored position and goes through. Later calls within 0.01 of the
    // stored target return, so laying out the groups again doesn't restart a running move.
    if (_position && glm::distance(*_position, position) < 0.01f) return;
    _position = position;
    _moveLtd.Play(TweenMoveLocal(GetNode(), position, 0.5f).Eased(Ease::OutExpo), smoothly);
}

}  // namespace level
