#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "level/chips/ChipObjectPool.h"

namespace level {

/// Equal chips that lie together in the deck. Field: `slots`, the nodes they are attached to.
class SlotGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From left to right.
    ChipViews GetChips() const;
    bool IsHaveEmptySlot() const;
    /// Attaches the view to the first empty slot, without moving it.
    void AddChip(ChipObject& chip);
    /// False when the chip is not here.
    bool ReturnChip(const ChipObject& chip);
    void SetPosition(Vec2 position, bool smoothly);

    /// Complete, and only waiting for its chips to land.
    bool WilBeRemoved = false;

private:
    struct Slot {
        Ref<Node> dummy;
        Ref<ChipObject> chip;
    };

    std::vector<Slot> _slots;
    std::optional<Vec2> _position;
    TweenSlot _moveLtd;
};

}  // namespace level
