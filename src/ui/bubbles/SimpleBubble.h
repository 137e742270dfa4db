#pragma once

#include <string>

#include "engine/text/Text.h"
#include "ui/bubbles/Bubble.h"

namespace ui {

/// Field: `label`.
class SimpleBubble final : public Bubble {
public:
    /// From the template of that name in Prefabs/Interface/Bubbles, and still hidden. Null when it cannot be made.
    static SimpleBubble* Create(std::string_view name, Node& parent, int textId, float scale = 1);

    void Describe(Fields& fields) override;

    void SetText(int textId);
    void SetText(std::string label) { _label->SetText(std::move(label)); }

private:
    Ref<Text> _label;
};

}  // namespace ui
