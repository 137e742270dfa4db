#pragma once

#include "mainboard/home/buttons/FeatureButton.h"

namespace mainboard {

/// Counts down to the free spin. Field: `timeLabel`.
class RouletteButton final : public FeatureButton {
public:
    void Describe(Fields& fields) override;

    void Init();
    void OnUpdate() const;

private:
    void Update() override { OnUpdate(); }

    Ref<Text> _timeLabel;
};

}  // namespace mainboard
