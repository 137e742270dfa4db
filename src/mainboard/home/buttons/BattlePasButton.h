#pragma once

#include "mainboard/home/buttons/Counter.h"
#include "mainboard/home/buttons/FeatureButton.h"
#include "ui/progress/ProgressFilled.h"

namespace mainboard {

/// Shows the season's time, the way to the next link and the prizes that wait. Fields: `counter`, `progressFilled`,
/// `remainingActiveTimeLabel`, `dummyToKey`.
class BattlePasButton final : public FeatureButton {
public:
    void Describe(Fields& fields) override;

    void Init();
    void OnUpdate();
    void UpdateCountAvailablePrizes(bool smoothly) const;
    /// On reaching a new link the bar runs full first.
    void UpdateProgress(bool smoothly);
    /// Where flying keys land.
    Node& DummyToKey() const { return *_dummyToKey; }

private:
    void Update() override;

    Ref<Counter> _counter;
    Ref<ui::ProgressFilled> _progressFilled;
    Ref<Text> _remainingActiveTimeLabel;
    Ref<Node> _dummyToKey;
    int _lastChainLinkId = 0;
};

}  // namespace mainboard
