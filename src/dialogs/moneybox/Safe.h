#pragma once

#include "engine/animation/Animator.h"
#include "ui/progress/ProgressLabel.h"
#include "ui/widgets/CanvasOwner.h"

namespace dialogs {

/// Shows the coins in the money box. Fields: `safeAnimator`, `dummyToCoins`, `countLabel`, `safeCanvas`, `countCanvas`.
class Safe final : public Component, public ui::CanvasOwner {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Either completes the other's pending wait at once, so no callback is lost.
    void OpenSafe(Callback onComplete = {});
    void CloseSafe(bool smoothly, Callback onComplete = {});
    void UpdateCount(bool smoothly, Callback onComplete = {});
    void PlayBlinkAnimation() { _safeAnimator->SetTrigger("blink"); }

    void SetSortingLayer(std::string_view layer) override;
    void SetSortingOrder(int order) override;
    /// Where coins enter and leave.
    Node& DummyToCoins() const { return *_dummyToCoins; }

private:
    Ref<Animator> _safeAnimator;
    Ref<Node> _dummyToCoins;
    Ref<ui::ProgressLabel> _countLabel;
    Ref<Canvas> _safeCanvas, _countCanvas;
    TweenSlot _safeAnimationLtd;
};

}  // namespace dialogs
