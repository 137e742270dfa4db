#pragma once

#include "engine/controls/Button.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

namespace ui {

/// Hands out a button's parts. Fields: `button`, `image`, `text`.
class CustomButton final : public Component {
public:
    void Describe(Fields& fields) override;

    Button& GetButton() const { return *_button; }
    Image& GetImage() const { return *_image; }
    Text& GetText() const { return *_text; }

private:
    Ref<Button> _button;
    Ref<Image> _image;
    Ref<Text> _text;
};

}  // namespace ui
