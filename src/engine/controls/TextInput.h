#pragma once

#include <string>

#include "engine/controls/Button.h"

namespace engine {

class Text;

/// One line of typed text. Fields: `label`, `placeholder` (a node shown while it is empty), `limit` (characters).
class TextInput final : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Show(); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    Event<const std::string&> OnValueChanged;
    /// On Enter, or when a press elsewhere ends the typing.
    Event<const std::string&> OnEndEdit;

private:
    void Update() override;
    void Show();

    Ref<Text> _label;
    Ref<Node> _placeholder;
    std::string _text;
    int _limit = 64;
    bool _editing = false;
};

}  // namespace engine
