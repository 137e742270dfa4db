/*
 * Edits its text while its node is the selected control. `Update` compares the selection with
 * `_editing` to notice the start and end, then passes edits through `SetText`, which ignores
 * unchanged text.
 */
#include "engine/controls/TextInput.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"

namespace engine {

REGISTER_COMPONENT(TextInput);

void TextInput::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("label", _label);
    fields.Optional("placeholder", _placeholder);
    fields("limit", _limit);
}

void TextInput::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Show();
    OnValueChanged(_text);
}

void TextInput::Update() {
    // Deselecting first lets the lines below end the edit in this same frame.
    if (_editing && Input::KeyWentDown(Key::Enter)) Input::SetSelected(nullptr);
    const bool editing = Input::Selected() == &GetNode();
    if (std::exchange(_editing, editing) != editing) {
        Show();
        if (!editing) OnEndEdit(_text);
    }
    if (!editing) return;

    // Decoded so that Backspace and the limit count characters, not bytes.
    std::u32string characters = Decode(_text);
    if (Input::KeyWentDown(Key::Backspace) && !characters.empty()) characters.pop_back();
    characters += Decode(Input::Typed());
    SetText(Encode(characters.substr(0, _limit)));
}

void TextInput::Show() {
    if (_label) _label->SetText(_editing ? _text + '|' : _text);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_editing);
}

}  // namespace engine
