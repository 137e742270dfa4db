#pragma once

#include <map>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace level {

class GameBoard;

/// The area between the HUD's bars. It scales and moves its `root` so that every chip is in view.
/// Fields: `root`, `paddingHorizontal`, `paddingVertical`, `timeUpdate`, `ease`.
class ChipsLayer final : public Component {
public:
    /// Both the scene layer and the sorting layer of the chips on the board.
    static constexpr std::string_view Name = "ChipsLayer";

    void Describe(Fields& fields) override;
    void Init(const GameBoard& board);

    /// The parent of the views of one board layer.
    Node& GetSortingLayerById(int layerId);
    /// Fits a new figure at once, with room below it for chips that come back.
    void SetScaleAndPositionAfterBuildLevel();
    /// Refits only when chips stick out, so the figure does not grow as it is cleared.
    void UpdateScaleAndPosition(bool smoothly);
    /// The point at `radius` from the middle in the chip's direction, in the space of the chip's parent.
    Vec2 GetPositionInCircle(const Node& chip, float radius) const;

private:
    void CheckNeedOnChangeSafeAreaContainer(bool smoothly);
    /// Of the resting chips, in the root's space.
    Rect GetRectChips() const;
    bool CheckIfChipsAreOutOfBounds(const Rect& chips) const;
    void FitRoot(const Rect& chips, bool smoothly);

    Ref<const GameBoard> _board;
    Ref<Node> _root;
    float _paddingHorizontal = 75, _paddingVertical = 50;
    float _timeUpdate = 2;
    Ease _ease = Ease::OutQuart;
    /// What its size is, or is about to be.
    Vec2 _area{};
    TweenSlot _moveLtd, _scaleLtd, _placeLtd, _sizeLtd;
    std::map<int, Ref<Node>> _sortingLayers;
};

}  // namespace level
