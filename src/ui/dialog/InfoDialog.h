#pragma once

#include "engine/text/Text.h"
#include "ui/dialog/Fade.h"
#include "ui/dialog/PanelDialog.h"

namespace ui {

/// A header, a message and a close button.
class InfoDialog final : public PanelDialog {
public:
    void Describe(Fields& fields) override;

    using PanelDialog::Init;
    void Init(const std::string& header, const std::string& message);

private:
    void OnPanelClosing() override { _fade->DisableFade(0.5f, 0); }

    Ref<Fade> _fade;
    Ref<Text> _header, _message;
};

}  // namespace ui
