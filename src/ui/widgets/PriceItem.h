#pragma once

#include <string>

#include "engine/controls/Layout.h"
#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

namespace ui {

/// The tag of a booster button. Fields: `horizontalLayoutGroup`, `label`, `unlimitedObject`.
class PriceItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCount(int count) { SetLabel(std::to_string(count)); }
    void SetLabel(std::string label);
    void SetUnlimited();

private:
    Ref<HorizontalLayout> _horizontalLayoutGroup;
    Ref<Text> _label;
    Ref<Node> _unlimitedObject;
};

}  // namespace ui
