#pragma once

#include "state/rewards/RewardsData.h"
#include "ui/dialog/PanelDialog.h"

namespace dialogs {

class StarChestDialog final : public ui::PanelDialog {
public:
    using PanelDialog::Init;
    /// The caller has granted the rewards that are not locked.
    void Init(const state::RewardsData&) {}
};

}  // namespace dialogs
