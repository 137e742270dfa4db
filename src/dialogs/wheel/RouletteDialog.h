#pragma once

#include "ui/dialog/PanelDialog.h"

namespace dialogs {

class RouletteDialog final : public ui::PanelDialog {
public:
};

}  // namespace dialogs
