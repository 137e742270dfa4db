/*
 * Slides one group of the home screen between its resting place and a place outside the screen.
 * Init must come first: it records where the column rests, and the other methods work from that
 * record. A flag holds the side last asked for, so a repeated Show or Hide starts no second move.
 */
#include "mainboard/home/HudColumn.h"

#include "engine/scene/Sorting.h"
#include "frame/MainController.h"
#include "frame/extensions/Transform.h"
#include "mainboard/screens/GameScreen.h"
#include "state/User.h"

namespace mainboard {

void HudColumn::Init(Node& column, const Node& screen, Vec2 side, float slideTime, float beyond) {
    _info = frame::GameObjectInfo(column);
    _info.SetLocalHidePosition(frame::GetLocalPositionOffBoundsByDirection(screen, column, side) + side * beyond);
    _slideTime = slideTime;
}

float HudColumn::Show(bool smoothly, float delay, const Callback& onComplete) {
    // The flag starts as true, so a Show before the first Hide moves nothing. The completion still
    // runs, since a caller may be counting on it.
    if (_isShown || frame::Root().User().GetCurrentLevelId() < 2) {
        onComplete();
        return 0;
    }
    _isShown = true;
    _info.MoveToInitAnchoredPosition(_slideTime, delay, Ease::OutQuart, {this, [this, onComplete] {
                                                                             if (auto* canvas = GetNode().Get<Canvas>())
                                                                                 canvas->SetSortingLayerAndOrder(
                                                                                     InterfaceLayer, 0);
                                                                             onComplete();
                                                                         }});
    if (!smoothly) _info.MoveLTD.Complete();
    return _slideTime + delay;
}

float HudColumn::Hide(bool smoothly, float delay) {
    if (!std::exchange(_isShown, false)) return 0;
    // The node is switched off only when the slide has ended, or it would vanish on the way out.
    _info.MoveToHideAnchoredPosition(_slideTime, delay, Ease::InQuart, {this, [this] { GetNode().SetActive(false); }});
    if (!smoothly) _info.MoveLTD.Complete();
    return _slideTime + delay;
}

Rect HudColumn::ShownRect() const {
    const Rect now = GetNode().WorldRect();
    // The current rectangle is shifted by the way still to go: resting at x 100 and now at -300,
    // its centre moves by 400.
    return Rect::Around(now.Center() + _info.InitAnchoredPosition - GetNode().AnchoredPosition(), now.Size());
}

}  // namespace mainboard
