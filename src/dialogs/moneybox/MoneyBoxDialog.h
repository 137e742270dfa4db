#pragma once

#include "ui/dialog/PanelDialog.h"
#include "ui/widgets/ToggleButton.h"

namespace dialogs {

class MoneyBoxDialog final : public ui::PanelDialog {
public:
    void TakeReward() {}
    ui::ToggleButton& EnableBannerToggle() const { return *GetNode().GetInChildren<ui::ToggleButton>(); }
    ui::AnimatedButton& TakeButton() const { return *GetNode().Find("Take")->Get<ui::AnimatedButton>(); }
    ui::SubDialog& SubDialog() const { return *_dialog; }
};

}  // namespace dialogs
