#pragma once

#include "mainboard/home/buttons/FeatureButton.h"
#include "ui/progress/ProgressLabel.h"

namespace mainboard {

/// Counts the stars towards the chest. Fields: `progressLabel`, `startDummy`, `endDummy`.
class StarChestButton final : public FeatureButton {
public:
    void Describe(Fields& fields) override;

    void Init();
    void SetCountStar(bool smoothly) const;
    void OnUpdate() const { SetCountStar(true); }
    /// Drops a new star into the chest, and answers with the seconds after which the caller may go on.
    float StartFlyStar(float delay, Callback onComplete = {});

private:
    void FlyIn(ui::GameItem& star, const Callback& onComplete);

    Ref<ui::ProgressLabel> _progressLabel;
    Ref<Node> _startDummy, _endDummy;
};

}  // namespace mainboard
