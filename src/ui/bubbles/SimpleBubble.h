#pragma once

#include <string>

#include "engine/text/Text.h"
#include "ui/bubbles/Bubble.h"

namespace ui {

/// Field: `label`.
class SimpleBubble final : public Bubble {
public:
    void Describe(Fields& fields) override;

    void SetText(int textId);
    void SetText(std::string label) { _label->SetText(std::move(label)); }

private:
    Ref<Text> _label;
};

}  // namespace ui
