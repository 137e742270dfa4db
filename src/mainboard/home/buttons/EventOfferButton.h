#pragma once

#include "mainboard/home/buttons/FeatureButton.h"
#include "state/features/EventOffer.h"

namespace mainboard {

/// Counts down a timed offer. Field: `timeLabel`.
class EventOfferButton final : public FeatureButton {
public:
    void Describe(Fields& fields) override;

    void Init(state::EventOffer& eventOffer);

    Ref<state::EventOffer> EventOffer;

private:
    void Update() override;

    Ref<Text> _timeLabel;
};

}  // namespace mainboard
