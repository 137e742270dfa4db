#pragma once

#include "engine/text/Text.h"
#include "frame/Interactable.h"

// clang-format off
namespace state { class LocationSettings; }
namespace ui { class GrayscaleObjects; class ProgressFilledRounded; }
// clang-format on

namespace mainboard {

/// A location's card: completed ones can be visited, the current one shows its progress, and the rest are locked.
class LocationItem final : public frame::Interactable {
public:
    void Describe(Fields& fields) override;

    void Init(int farmId, state::LocationSettings& locationSettings);
    /// The icon arrives in a later frame.
    void LoadLocationIcon();
    void UpdateState() const;

private:
    void OnIconLoaded() const;
    void StartView() const;

    Ref<Node> _locationIconDummy, _lock;
    Ref<Text> _nameLabel, _progressLabel;
    Ref<ui::ProgressFilledRounded> _progressBar;
    Ref<Button> _showLocationButton;
    Ref<ui::GrayscaleObjects> _grayscaleObjects;
    int _farmId = 0;
    Ref<state::LocationSettings> _locationSettings;
};

}  // namespace mainboard
