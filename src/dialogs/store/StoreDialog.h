#pragma once

#include <map>
#include <string>

#include "ui/dialog/Dialog.h"

namespace dialogs {

class StoreDialog : public ui::Dialog {
public:
    using Dialog::Init;
    void Init(ui::Dialog*) {}
};

}  // namespace dialogs
