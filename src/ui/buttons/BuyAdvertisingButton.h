#pragma once

#include "engine/text/Text.h"
#include "state/offers/OfferSettings.h"
#include "ui/buttons/ButtonParts.h"
#include "ui/widgets/AdvertisingStateVisualizer.h"

namespace ui {

/// Shows how many ads have been watched towards an offer and buys it with one more. Field: `label`.
class BuyAdvertisingButton final : public Component, public ButtonParts {
public:
    void Describe(Fields& fields) override;

    AdvertisingStateVisualizer& GetAdvertisingStateVisualizer() const { return *_advertisingStateVisualizer; }

    void Init(state::OfferSettings& offerSettings);
    void UpdateProgress();
    /// An ad that does not yet reach the price ends in `onFailed`.
    void Buy(Callback onComplete, Callback onFailed = {});
    void OmUpdate() { UpdateProgress(); }

private:
    Callback ThenUpdateProgress(Callback callback);

    Ref<Text> _label;
    Ref<AdvertisingStateVisualizer> _advertisingStateVisualizer;
    Ref<state::OfferSettings> _offerSettings;
};

}  // namespace ui
