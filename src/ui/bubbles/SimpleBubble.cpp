#include "ui/bubbles/SimpleBubble.h"

#include "engine/scene/Fields.h"
#include "frame/TextManager.h"

namespace ui {

REGISTER_COMPONENT(SimpleBubble);

void SimpleBubble::Describe(Fields& fields) {
    Bubble::Describe(fields);
    fields("label", _label);
}

void SimpleBubble::SetText(int textId) {
    SetText(frame::Tr(textId));
}

}  // namespace ui
