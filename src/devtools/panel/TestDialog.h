#pragma once

#include "engine/controls/Button.h"
#include "ui/dialog/Dialog.h"

namespace devtools {

/// An empty dialog for trying out looks and the stacking of dialogs.
class TestDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    Ref<Button> _closeButton;
};

}  // namespace devtools
