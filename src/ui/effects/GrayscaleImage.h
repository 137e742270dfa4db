#pragma once

#include "engine/render/Image.h"
#include "frame/Vocabulary.h"

namespace ui {

/// Greys one image. Fields: `image`, `intensity`.
class GrayscaleImage final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { UpdateIntensity(); }

    void UpdateIntensity();

private:
    float _intensity = 1;
    Ref<Image> _image;
};

}  // namespace ui
