#pragma once

#include "ui/buttons/ButtonParts.h"
#include "ui/progress/ProgressLabel.h"

namespace ui {

/// Shows the player's hearts with the time to the next one, or the unlimited time left; its owner handles the tap.
/// Fields: `countLabel`, `label`, `heartIcon`, `unlimitedIcon`, `heartDummy`.
class HeartsPanel final : public Component, public ButtonParts, public CanvasOwner {
public:
    void Describe(Fields& fields) override;

    /// Follows the profile from now on.
    void Init();
    void UpdateCountHearts(bool smoothly);
    void PlayBlink();
    /// Where flying hearts land.
    Node& HeartDummy() const { return *_heartDummy; }

private:
    void Update() override;

    Ref<ProgressLabel> _countLabel;
    Ref<Text> _label;
    Ref<Node> _heartIcon, _unlimitedIcon, _heartDummy;
    Vec2 _initScaleHeartIcon{1, 1};
    TweenSlot _blinkLtd;
    bool _isInitialized = false;
};

}  // namespace ui
