#pragma once

#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

namespace level {

/// Each has a template of its name in Prefabs/Dialogs/Lose/Items.
enum class TypeLoss { None, Heart, BattlePasKey };

/// One line of the loss warning. Field: `label`.
class LossItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCountLabel(std::string value) { _label->SetText(std::move(value)); }

private:
    Ref<Text> _label;
};

}  // namespace level
