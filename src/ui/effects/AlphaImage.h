#pragma once

#include "engine/render/Image.h"
#include "frame/Vocabulary.h"

namespace ui {

/// Takes an image's transparency from a second sprite. Fields: `image`, `spriteAlpha`.
class AlphaImage final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Image> _image;
    Sprite _spriteAlpha;
};

}  // namespace ui
