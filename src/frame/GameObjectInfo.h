#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace frame {

/// Remembers where a panel started and where it goes when hidden, and moves it between the two. The last request wins.
class GameObjectInfo {
public:
    GameObjectInfo() = default;
    explicit GameObjectInfo(Node& object);

    void SetGlobalHidePosition(Vec2 position) { SetLocalHidePosition(GameObject->ToParentSpace(position)); }
    void SetLocalHidePosition(Vec2 position);
    /// Hides just outside the screen on that side.
    void SetHideDirection(Vec2 direction);

    /// Of the tweened moves only this one switches the object on.
    void MoveToInitAnchoredPosition(float time, float delay, Ease ease, Callback onComplete = {});
    void MoveToHideAnchoredPosition(float time, float delay, Ease ease, Callback onComplete = {});
    void MoveToInitLocalPosition(float time, float delay, Ease ease, Callback onComplete = {});
    void MoveToHideLocalPosition(float time, float delay, Ease ease, Callback onComplete = {});
    void TryCancelMoveLtd() const { MoveLTD.Cancel(); }

    /// These switch the object on.
    void ReturnToInitGlobalPosition() { Return(&Node::SetPosition, InitGlobalPosition, true); }
    void ReturnToInitLocalPosition() { Return(&Node::SetLocalPosition, InitLocalPosition, true); }
    void ReturnToInitAnchoredPosition() { Return(&Node::SetAnchoredPosition, InitAnchoredPosition, true); }
    void ReturnToHideGlobalPosition(bool needDisable) { Leave(&Node::SetPosition, HideGlobalPosition, needDisable); }
    void ReturnToHideLocalPosition(bool needDisable) { Leave(&Node::SetLocalPosition, HideLocalPosition, needDisable); }
    void ReturnToHideAnchoredPosition(bool needDisable) {
        Leave(&Node::SetAnchoredPosition, HideAnchoredPosition, needDisable);
    }

    void SetParent(Node* parent) { GameObject->SetParent(parent); }
    void AttachToInitParent() { SetParent(InitParent.Get()); }

    Ref<Node> GameObject, InitParent;
    Vec2 InitGlobalPosition, InitLocalPosition, InitAnchoredPosition;
    std::string InitSortingLayer;
    int InitSortingOrder = 0;
    Vec2 HideGlobalPosition, HideLocalPosition, HideAnchoredPosition;
    TweenSlot MoveLTD;

private:
    void Return(void (Node::*set)(Vec2), Vec2 position, bool active);
    void Leave(void (Node::*set)(Vec2), Vec2 position, bool needDisable) {
        Return(set, position, !needDisable && GameObject->IsActiveSelf());
    }
};

}  // namespace frame
