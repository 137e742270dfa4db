#pragma once

#include "ui/dialog/Dialog.h"

namespace dialogs {

class PersonsDialog final : public ui::Dialog {
public:
    using Dialog::Init;
    void Init(const std::string&) {}
};

}  // namespace dialogs
