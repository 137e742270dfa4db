/*
 * Declares a booster dialog that extends the shared base with its own steps for clicking, opening
 * and hiding, and keeps the coins panel, the buy button, the advertising panel and the booster's
 * cost between them.
 */
#pragma once

#include "frame/GameObjectInfo.h"
#include "level/boosters/BoosterDialog.h"

namespace ui {
class AdvertisingPanel;
class BuyCoinsButton;
class CoinsPanel;
}  // namespace ui

namespace level {

/// Sells one booster for coins, or for watched ads. Fields: `coinsPanel`, `buyCoinsButton`, `advertisingPanelDummy`.
class BuyBoostersDialog final : public BoosterDialog {
public:
    void Describe(Fields& fields) override;
    using BoosterDialog::Init;
    // Declaring this overload alone would hide the base's own `Init`, hence the using line above.
    void Init(TypeBooster typeBooster);

    bool Hide(bool needRemove = true) override;
    // Depends on the panel at the moment of the call, so the answer changes once one is set.
    float GetHideTime() const override { return _advertisingPanel ? 0.9f : 0.6f; }

private:
    bool GameObjectClickHandler(Node* selectedObj) override;
    void OnPanelOpened() override;
    void ShowCoinsPanel();
    void BuyBooster();

    Ref<ui::CoinsPanel> _coinsPanel;
    Ref<ui::BuyCoinsButton> _buyCoinsButton;
    Ref<Node> _advertisingPanelDummy;
    Ref<ui::AdvertisingPanel> _advertisingPanel;
    frame::GameObjectInfo _coinsPanelObjectInfo;
    int _boosterCost = 0;
    bool _showCompleted = false;
};

}  // namespace level
