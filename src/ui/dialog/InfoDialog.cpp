#include "ui/dialog/InfoDialog.h"

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "ui/dialog/DialogsController.h"

namespace ui {

REGISTER_COMPONENT(InfoDialog);

void InfoDialog::Describe(Fields& fields) {
    PanelDialog::Describe(fields);
    fields("fade", _fade);
    fields("header", _header);
    fields("message", _message);
}

void InfoDialog::Init(const std::string& header, const std::string& message) {
    _header->SetText(header);
    _message->SetText(message);
    _fade->Init();
    // The shared backdrop lies behind every dialog, so over another one it needs its own.
    if (frame::Root().DialogsController().GetCountDialogs() > 1) _fade->EnableFade(0.65f, 0.5f, 0);
}

}  // namespace ui
