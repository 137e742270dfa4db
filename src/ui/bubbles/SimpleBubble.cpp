/*
 * Builds a text bubble from a named prefab and returns it hidden, with its text looked up by id.
 */
#include "ui/bubbles/SimpleBubble.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/TextManager.h"

namespace ui {

REGISTER_COMPONENT(SimpleBubble);

SimpleBubble* SimpleBubble::Create(std::string_view name, Node& parent, int textId, float scale) {
    auto* bubble = Prefab(fmt::format("Prefabs/Interface/Bubbles/{}", name)).Instantiate<SimpleBubble>(parent);
    if (!bubble) return nullptr;
    // The scale must be set before `Init`, which records it as the one `Show` opens to.
    bubble->GetNode().SetLocalScale(scale);
    bubble->Init();
    bubble->SetText(textId);
    bubble->Hide(false);
    return bubble;
}

void SimpleBubble::Describe(Fields& fields) {
    Bubble::Describe(fields);
    fields("label", _label);
}

void SimpleBubble::SetText(int textId) {
    SetText(frame::Tr(textId));
}

}  // namespace ui
