#pragma once

#include "ui/dialog/PanelDialog.h"

namespace dialogs {

class RateDialog final : public ui::PanelDialog {
public:
};

}  // namespace dialogs
