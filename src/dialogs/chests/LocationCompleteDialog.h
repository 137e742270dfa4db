#pragma once

#include "state/rewards/RewardsData.h"
#include "ui/dialog/PanelDialog.h"

namespace dialogs {

class LocationCompleteDialog final : public ui::PanelDialog {
public:
    using PanelDialog::Init;
    void Init(const state::RewardsData&, bool /*wasTransitionToNewLocation*/) {}
};

}  // namespace dialogs
