#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "ui/widgets/CanvasOwner.h"

namespace engine {
class Text;
}

namespace farm {

/// Names what an open build offer adds, and its cost.
class DescriptionPanel final : public Component, public ui::CanvasOwner {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { _initPosition = GetNode().LocalPosition(); }

    void SetLabel(std::string header, std::string countStars);
    void Show(bool smoothly) { Unfold(1, Ease::OutBack, smoothly, {}); }
    void Hide(bool smoothly, Callback onComplete = {}) { Unfold(0, Ease::InBack, smoothly, onComplete); }
    /// Shifts it off the screen's sides, and below the widget when the top bar is in the way.
    void UpdateAvailablePositionPanel();

    /// Where the button sits while the offer is open.
    Node& DummyToBuilderButton() const { return *_dummyToBuilderButton; }
    Node& StarDummy() const { return *_starDummy; }

private:
    void Unfold(float amount, Ease ease, bool smoothly, const Callback& onComplete);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _panelObject, _dummyToBuilderButton, _starDummy;
    Ref<Text> _headerLabel, _coinsCountLabel;
    Vec2 _initPosition;
    TweenSlot _scaleLtd, _alphaLtd;
};

}  // namespace farm
