/*
 * Fits the figure of chips into the space between the HUD's bars. A change of safe area recomputes
 * `_area`, resizes and moves this node, and then refits the root if chips stick out. A newly built
 * level is fitted regardless. The bounds come from the chips' own places on the board, scaled and
 * moved with the root.
 */
#include "level/chips/ChipsLayer.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/SafeArea.h"
#include "level/GameBoard.h"
#include "level/chips/ChipObject.h"
#include "level/hud/GameBoardInterface.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"

namespace level {

using frame::Root;
using state::GameSettings;

REGISTER_COMPONENT(ChipsLayer);

namespace {

constexpr float MaxScale = 1.1f;
constexpr float BoundsTolerance = 5;
/// Leaves room for the first tutorial's speech.
const Vec2 FirstLevelPosition{0, -111};

Rect ChipRectAt(Vec2 position) {
    // Extents to the left and down, subtracted from the position; `above` holds those to the right
    // and up, so the rect need not be centred on the chip.
    const Vec2 below{GameSettings::ChipBounceShiftXLeft, GameSettings::ChipBounceShiftYDown};
    const Vec2 above{GameSettings::ChipBounceShiftXRight, GameSettings::ChipBounceShiftYUp};
    return {position - below * GameSettings::ScaleChip, position + above * GameSettings::ScaleChip};
}

}  // namespace

void ChipsLayer::Describe(Fields& fields) {
    fields("root", _root);
    fields("paddingHorizontal", _paddingHorizontal);
    fields("paddingVertical", _paddingVertical);
    fields("timeUpdate", _timeUpdate);
    fields("ease", _ease);
}

void ChipsLayer::Init(const GameBoard& board) {
    _board = board;
    CheckNeedOnChangeSafeAreaContainer(false);
    Root().OnChangeSafeArea.Subscribe(this, &ChipsLayer::CheckNeedOnChangeSafeAreaContainer);
}

void ChipsLayer::CheckNeedOnChangeSafeAreaContainer(bool smoothly) {
    const GameBoardInterface& hud = *_board->GameBoardInterface;
    const float above = frame::HeightLostAtTop() + hud.HeightTopHud, below = hud.HeightBottomHud;
    // Kept apart from the node's size, which may still be animating, so that fitting uses the
    // final room.
    _area = Root().MainScene().SizeScene - Vec2(_paddingHorizontal, above + below + _paddingVertical);
    _sizeLtd.Play(TweenSizeDelta(GetNode(), _area, 0.3f), smoothly);
    // Shifts the middle towards the thinner bar: 200 above and 100 below give -50.
    _placeLtd.Play(TweenMoveLocal(GetNode(), {0, (below - above) / 2}, 0.3f), smoothly);
    UpdateScaleAndPosition(smoothly);
}

Node& ChipsLayer::GetSortingLayerById(int layerId) {
    // Looking up an unknown id adds an empty entry, which the next line fills, so later calls get
    // the same node.
    Ref<Node>& layer = _sortingLayers[layerId];
    if (!layer) layer = Node::Create(fmt::format("SortingLayer_{}", layerId), _root.Get());
    return *layer;
}

Rect ChipsLayer::GetRectChips() const {
    // Starts with no rect rather than a zero one, which would pull the origin into the bounds.
    std::optional<Rect> bounds;
    for (const auto& chip : _board->ChipObjects) {
        if (chip->Info().IsMove) continue;
        // Its place, not where it is: a booster may be holding it elsewhere.
        const Rect own = ChipRectAt(chip->Info().CreatePosition);
        bounds = bounds.value_or(own).Union(own);
    }
    return bounds.value_or(Rect{});
}

void ChipsLayer::SetScaleAndPositionAfterBuildLevel() {
    Rect chips = GetRectChips();
    if (Root().User().GetCurrentLevelId() > 2) {
        chips.min.y = ChipRectAt(_board->ChipsController.GetMaxDownPosition()).min.y;
    }
    FitRoot(chips, false);
    // Comes after the fit, which would otherwise overwrite this position.
    if (GameBoardTutorial::IsFirstLevelUntaught()) _root->SetAnchoredPosition(FirstLevelPosition);
}

void ChipsLayer::UpdateScaleAndPosition(bool smoothly) {
    const Rect chips = GetRectChips();
    // With no resting chips the rect is empty and has no size for `FitRoot` to divide by.
    if (chips != Rect{} && CheckIfChipsAreOutOfBounds(chips)) FitRoot(chips, smoothly);
}

bool ChipsLayer::CheckIfChipsAreOutOfBounds(const Rect& chips) const {
    // A fit can put chips exactly on the edge, where rounding alone could otherwise count as
    // sticking out.
    const Rect bounds = Rect::Around({}, _area + BoundsTolerance);
    const auto placed = [this](Vec2 corner) { return _root->LocalPosition() + _root->LocalScale() * corner; };
    return !bounds.Contains(placed(chips.min)) || !bounds.Contains(placed(chips.max));
}

void ChipsLayer::FitRoot(const Rect& chips, bool smoothly) {
    const Vec2 room = _area / chips.Size();
    // The tighter direction decides: an area of 1000 by 800 and chips of 500 by 1000 give 2 and
    // 0.8, so 0.8.
    const float scale = std::min({room.x, room.y, MaxScale});
    _scaleLtd.Play(TweenScale(*_root, scale, _timeUpdate).Eased(_ease), smoothly);
    // Scaling carries the chips' centre to scale times centre, and the opposite offset brings it
    // to the middle: a centre at y 100 and scale 0.8 need -80.
    _moveLtd.Play(TweenMoveLocal(*_root, -scale * chips.Center(), _timeUpdate).Eased(_ease), smoothly);
}

Vec2 ChipsLayer::GetPositionInCircle(const Node& chip, float radius) const {
    // A chip exactly in the middle has no direction to normalise, so it is sent along the
    // diagonal.
    const Vec2 position = GetNode().ToLocal(chip.Position());
    return chip.ToParentSpace(GetNode().ToWorld(radius * Normalized(position == Vec2() ? Vec2(1, 1) : position)));
}

}  // namespace level
