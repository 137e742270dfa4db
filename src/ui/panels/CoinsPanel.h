#pragma once

#include "ui/buttons/ButtonParts.h"
#include "ui/progress/ProgressLabel.h"

namespace ui {

/// Shows the player's coins; its owner handles the tap. Fields: `progressLabel`, `coinDummy`.
class CoinsPanel final : public Component, public ButtonParts, public CanvasOwner {
public:
    void Describe(Fields& fields) override;

    /// Follows the profile from now on.
    void Init();
    void UpdateCountCoins(bool smoothly);
    /// Where flying coins land.
    Node& CoinDummy() const { return *_coinDummy; }

private:
    Ref<ProgressLabel> _progressLabel;
    Ref<Node> _coinDummy;
};

}  // namespace ui
