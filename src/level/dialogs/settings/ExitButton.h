#pragma once

#include "engine/scene/Component.h"
#include "frame/Vocabulary.h"

// clang-format off
namespace engine { class Button; class Text; }
// clang-format on

namespace level {

/// The button that leaves a level, with the hearts that leaving costs.
/// Fields: `button`, `countHertsLabel`, `heartsObject`.
class ExitButton final : public Component {
public:
    void Describe(Fields& fields) override;

    Button& GetButton() const { return *_button; }
    void SetCountHearts(int count);
    void SetStateButton(bool withoutLosingHeart);

private:
    Ref<Button> _button;
    Ref<Text> _countHertsLabel;
    Ref<Node> _heartsObject;
};

}  // namespace level
