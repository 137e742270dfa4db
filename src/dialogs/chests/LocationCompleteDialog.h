#pragma once

#include "dialogs/chests/StandingChestDialog.h"

namespace dialogs {

/// The reward for a finished location.
class LocationCompleteDialog final : public StandingChestDialog {
public:
    using Dialog::Init;
    /// With `wasTransitionToNewLocation` the farm moves on once the chest has closed.
    void Init(const state::RewardsData& rewardsData, bool wasTransitionToNewLocation);

private:
    void OnChestClosed() override;

    bool _wasTransitionToNewLocation = false;
};

}  // namespace dialogs
