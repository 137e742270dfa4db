#pragma once

#include "state/rewards/RewardsData.h"
#include "ui/dialog/PanelDialog.h"

namespace dialogs {

class SpecialRewardsDialog final : public ui::PanelDialog {
public:
    using PanelDialog::Init;
    void Init(const std::string& /*headerLabel*/, const state::RewardsData&) {}
};

}  // namespace dialogs
