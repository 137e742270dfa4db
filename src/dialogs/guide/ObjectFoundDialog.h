#pragma once

#include "ui/dialog/Dialog.h"

namespace farm {
class FoundObject;
}

namespace dialogs {

class ObjectFoundDialog final : public ui::Dialog {
public:
    using Dialog::Init;
    void Init(farm::FoundObject&, Node*) {}
};

}  // namespace dialogs
