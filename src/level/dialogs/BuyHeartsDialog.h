#pragma once

#include "ui/dialog/PanelDialog.h"

// clang-format off
namespace engine { class Text; }
namespace ui { class AdvertisingPanel; class BuyCoinsButton; class BuyCombinationsButton; }
// clang-format on

namespace level {

/// Sells three hearts for coins and an hour of unlimited hearts for money, and gives hearts for watched ads.
class BuyHeartsDialog final : public ui::PanelDialog {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    bool Hide(bool needRemove = true) override;
    float GetHideTime() const override { return _advertisingPanel ? 0.6f : 0.3f; }

private:
    void OnPanelOpened() override;
    void BuyThreeHearts();
    void BuyUnlimitedHearts();

    Ref<Text> _buyThreeHeartsLabel, _buyUnlimitedHeartsLabel;
    Ref<ui::BuyCoinsButton> _buyThreeHeartsButton;
    Ref<ui::BuyCombinationsButton> _buyCombinationsButton;
    Ref<Node> _fade;
    Ref<Node> _advertisingPanelDummy;
    Ref<ui::AdvertisingPanel> _advertisingPanel;
};

}  // namespace level
