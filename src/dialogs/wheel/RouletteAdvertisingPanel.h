#pragma once

#include "engine/text/Text.h"
#include "frame/Interactable.h"
#include "ui/buttons/AdvertisingButton.h"
#include "ui/widgets/CanvasOwner.h"
#include "ui/widgets/SlidingPanel.h"

namespace dialogs {

class RouletteDialog;

/// Counts down to the free spin and offers an ad that shortens the wait. Fields: `advertisingButton`, `timeLabel`.
class RouletteAdvertisingPanel final : public frame::Interactable, public ui::CanvasOwner, public ui::SlidingPanel {
public:
    void Describe(Fields& fields) override;

    void Init(RouletteDialog& dialog);
    /// Runs the label from one wait to another, after which it follows the profile again.
    void ForceUpdateTime(float from, float to);

private:
    void Update() override;
    bool GameObjectClickHandler(Node* selectedObj) override;

    void InitButton();
    void UpdateTimeUntilFreeSpin();
    void ShowTime(double seconds);
    void ShowAdvertising();

    Ref<ui::AdvertisingButton> _advertisingButton;
    Ref<Text> _timeLabel;
    Ref<RouletteDialog> _rouletteDialog;
    TweenSlot _timeUpdateLtd;
};

}  // namespace dialogs
