#pragma once

#include "dialogs/chests/StandingChestDialog.h"

namespace dialogs {

/// A present after a conversation.
class SpecialRewardsDialog final : public StandingChestDialog {
public:
    using Dialog::Init;
    void Init(const std::string& headerLabel, const state::RewardsData& rewardsData);
};

}  // namespace dialogs
