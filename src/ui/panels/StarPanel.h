#pragma once

#include "ui/buttons/ButtonParts.h"
#include "ui/items/GameItem.h"
#include "ui/progress/ProgressLabel.h"

namespace ui {

/// Shows the player's stars; its owner handles the tap. Fields: `progressLabel`, `starItem`, `starDummy`.
class StarPanel final : public Component, public ButtonParts, public CanvasOwner {
public:
    void Describe(Fields& fields) override;

    /// Follows the profile from now on.
    void Init();
    void UpdateCountStar(bool smoothly);
    /// Where flying stars land.
    Node& StarDummy() const { return *_starDummy; }

    void SetSortingLayer(std::string_view layer) override;
    void SetSortingOrder(int order) override;
    std::string GetSortingLayer() const { return _canvas ? _canvas->GetSortingLayer() : "MainBoardInterface"; }
    int GetSortingOrder() const { return _canvas ? _canvas->GetSortingOrder() : 100; }

    /// Flies `count` stars to `parent` and answers how long that takes. `onComplete` never runs for a count of 0.
    float StartFlyStar(Node& parent, int count, Callback onComplete = {});

private:
    Ref<ProgressLabel> _progressLabel;
    Ref<GameItem> _starItem;
    Ref<Node> _starDummy;
};

}  // namespace ui
