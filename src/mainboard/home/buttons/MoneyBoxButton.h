#pragma once

#include "mainboard/home/buttons/FeatureButton.h"
#include "ui/progress/ProgressFilled.h"
#include "ui/progress/ProgressLabel.h"

namespace mainboard {

/// Shows the coins in the money box and the way to the next ones. Fields: `progressFilled`, `countLabel`.
class MoneyBoxButton final : public FeatureButton {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Without `force`, only while the box is filling.
    void UpdateProgress(bool force) const;
    void UpdateCountLabel(bool smoothly) const;

private:
    void Update() override { UpdateProgress(false); }

    Ref<ui::ProgressFilled> _progressFilled;
    Ref<ui::ProgressLabel> _countLabel;
};

}  // namespace mainboard
