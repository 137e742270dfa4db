#pragma once

#include "ui/dialog/PanelDialog.h"

// clang-format off
namespace ui { class AdvertisingButton; class BuyCoinsButton; }
// clang-format on

namespace level {

/// Sells more time on a coin level, for coins or for an ad. Closing it wins the level with what was collected.
class TimeIsOver final : public ui::PanelDialog {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnChangeSafeArea(bool) override {}

    void FinishLevel();
    void BuyTime();
    void AddTime();
    void ShowAdvertising();

private:
    void OnShownComplete() override;
    void OnCloseButton() override { FinishLevel(); }

    Ref<ui::BuyCoinsButton> _buyTimeButton;
    Ref<ui::AdvertisingButton> _advertisingButton;
    int _priceBuyAdditionalTime = 0;
};

}  // namespace level
