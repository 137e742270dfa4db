#pragma once

#include "engine/animation/Tween.h"
#include "level/chips/ChipObjectPool.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace level {

class GameBoard;
class SlotGroup;

/// The row of slots that tapped chips fly into. It holds their views in groups, and removes a group of three once it
/// has landed. Fields: `backgroundImage`, `colorToWarning`, `slots` (the last is the extra one), `groupsContainer`.
class Deck final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(GameBoard& board);

    int GetMaxChipCount() const { return static_cast<int>(_slots.size()) - (_additionalSlotAvailable ? 0 : 1); }
    /// From left to right. `skipRemoved` leaves out complete triples that are still flying.
    ChipViews GetChips(bool skipRemoved) const;
    /// Rightmost first.
    ChipViews GetLastChips(int count, bool skipToBeRemoved) const;
    bool CheckAvailableEmptySpace(bool skipToBeRemoved) const;

    /// A third chip completes its group at once: the three are credited and take no room while they fly.
    void AddChip(ChipObject& chip);
    /// Lets go of a view, which the caller must give another parent.
    void ReturnChip(ChipObject& chip);
    void SpeedUpDestroyToBeRemovedGroups();
    void UpdatePositionGroups(bool smoothly);
    /// It is empty at once, even while its chips are still hiding.
    void ClearDeck(bool smoothly, float delay, bool disableAdditionalSlot);

    /// Blinks and stays red while it is full.
    void UpdateWarningState();
    bool IsInWarningState() const { return _intoWarningState; }

    bool AdditionalSlotAvailable() const { return _additionalSlotAvailable; }
    Node& AdditionalSlot() const { return *_slots.back(); }
    void EnableAdditionalSlot(bool smoothly);
    void DisableAdditionalSlot(bool smoothly);

private:
    /// The group that the chip joins, a new one if need be; null when that cannot be made.
    SlotGroup* GetSlotGroup(const ChipObject& chip);
    Vec2 GetPositionGroup(std::size_t chipsToTheLeft) const;
    void CheckDeckForMatches();
    void DestroyToBeRemovedGroups();
    void PlayGiveRewardForCollectChipsAnimation(const ChipViews& chips);

    Ref<GameBoard> _board;
    Ref<Image> _backgroundImage;
    Ref<Canvas> _canvas;
    std::vector<Ref<Node>> _slots;
    Ref<Node> _groupsContainer;
    Color _colorToWarning, _initColorBackground;
    std::vector<Ref<SlotGroup>> _groups;
    TweenSlot _scaleLastSlotLtd, _colorLtd;
    bool _intoWarningState = false;
    bool _additionalSlotAvailable = false;
};

}  // namespace level
