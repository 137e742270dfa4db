#pragma once

#include "ui/buttons/ButtonParts.h"
#include "ui/widgets/AdvertisingStateVisualizer.h"

namespace ui {

/// The button that starts a rewarded ad. Its owner calls the visualizer's `UpdateState` when it binds it.
class AdvertisingButton final : public Component, public ButtonParts {
public:
    void Describe(Fields& fields) override;

    AdvertisingStateVisualizer& GetAdvertisingStateVisualizer() const { return *_advertisingStateVisualizer; }

private:
    Ref<AdvertisingStateVisualizer> _advertisingStateVisualizer;
};

}  // namespace ui
