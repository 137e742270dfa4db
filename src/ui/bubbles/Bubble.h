#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "ui/widgets/CanvasOwner.h"

namespace ui {

/// A hint that opens sideways. Its owner creates it, calls `Init`, `Hide(false)` and `Show(true)`, and dismisses it.
class Bubble : public Component, public CanvasOwner {
public:
    void Describe(Fields& fields) override;

    void Init() { _initScale = GetNode().LocalScale(); }
    void Show(bool smoothly, float time = 0.3f, float delay = 0, Callback onComplete = {});
    void Hide(bool smoothly, float time = 0.3f, Callback onComplete = {});
    /// Hides it and then destroys it.
    void Dismiss() { Hide(true, 0.3f, {&GetNode(), &Node::Destroy}); }
    bool IsShown() const { return _isShown; }
    void SetLocalPosition(Vec2 position, bool smoothly, float time = 0.3f, float delay = 0, Callback onComplete = {});

    /// Both end at scale 1, whatever it was at `Init`.
    void PlayPressedAnimation();
    void PlayBlinkAnimation();

    void TryCancelAlphaLtd() { _alphaLtd.Cancel(); }
    void TryCancelScaleLtd() { _scaleLtd.Cancel(); }
    void TryCancelMoveLtd() { _moveLtd.Cancel(); }

protected:
    Bubble() = default;

private:
    Ref<CanvasGroup> _canvasGroup;
    Vec2 _initScale{1, 1};
    TweenSlot _scaleLtd, _alphaLtd, _moveLtd;
    bool _isShown = false;
};

}  // namespace ui
