#pragma once

#include "ui/dialog/Dialog.h"

namespace farm {
class Animal;
}

namespace dialogs {

class GettingAnimalDialog final : public ui::Dialog {
public:
    using Dialog::Init;
    void Init(farm::Animal&) {}
};

}  // namespace dialogs
