/*
 * Records a node's parent, positions and canvas sorting when constructed, and moves the node
 * between its starting place and a hidden one. The ways to set the hidden place meet in
 * SetLocalHidePosition, which expresses one spot in world, local and anchored terms. Tweens are
 * held in MoveLTD, which the immediate returns cancel.
 */
#include "frame/GameObjectInfo.h"

#include "engine/scene/Sorting.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"

namespace frame {

// Until a hide position is set, the global and local ones equal the start. Without a canvas the
// sorting layer stays empty and the order 0.
GameObjectInfo::GameObjectInfo(Node& object)
    : GameObject(object),
      InitParent(object.Parent()),
      InitGlobalPosition(object.Position()),
      InitLocalPosition(object.LocalPosition()),
      InitAnchoredPosition(object.AnchoredPosition()),
      HideGlobalPosition(InitGlobalPosition),
      HideLocalPosition(InitLocalPosition) {
    if (const auto* canvas = object.Get<Canvas>()) {
        InitSortingLayer = canvas->GetSortingLayer();
        InitSortingOrder = canvas->GetSortingOrder();
    }
}

void GameObjectInfo::SetLocalHidePosition(Vec2 position) {
    const Node* parent = GameObject->Parent();
    HideLocalPosition = position;
    HideGlobalPosition = parent ? parent->ToWorld(position) : position;
    // Anchored and local positions shift by the same amount: with local x 10, anchored x 30 and a
    // hidden local x of -90, the anchored one becomes 30 - 90 - 10 = -70.
    HideAnchoredPosition = GameObject->AnchoredPosition() + position - GameObject->LocalPosition();
}

void GameObjectInfo::SetHideDirection(Vec2 direction) {
    SetLocalHidePosition(Root().MainScene().GetLocalPositionOffScreenByDirection(*GameObject, direction));
}

void GameObjectInfo::MoveToInitAnchoredPosition(float time, float delay, Ease ease, Callback onComplete) {
    // The object is switched on at once, even if the move itself still waits for its delay.
    GameObject->SetActive(true);
    MoveLTD = TweenAnchored(*GameObject, InitAnchoredPosition, time).Delay(delay).Eased(ease).Then(onComplete);
}

void GameObjectInfo::MoveToHideAnchoredPosition(float time, float delay, Ease ease, Callback onComplete) {
    MoveLTD = TweenAnchored(*GameObject, HideAnchoredPosition, time).Delay(delay).Eased(ease).Then(onComplete);
}

void GameObjectInfo::MoveToInitLocalPosition(float time, float delay, Ease ease, Callback onComplete) {
    MoveLTD = TweenMoveLocal(*GameObject, InitLocalPosition, time).Delay(delay).Eased(ease).Then(onComplete);
}

void GameObjectInfo::MoveToHideLocalPosition(float time, float delay, Ease ease, Callback onComplete) {
    MoveLTD = TweenMoveLocal(*GameObject, HideLocalPosition, time).Delay(delay).Eased(ease).Then(onComplete);
}

void GameObjectInfo::Return(void (Node::*set)(Vec2), Vec2 position, bool active) {
    // A move still running would overwrite the position set next.
    TryCancelMoveLtd();
    (*GameObject.*set)(position);
    GameObject->SetActive(active);
}

}  // namespace frame
