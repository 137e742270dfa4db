#pragma once

#include <memory>
#include <vector>

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

namespace ui {

/// The looks of a tree's active images and texts, kept so that an effect can work from them and undo itself.
struct RecordedLooks {
    struct ImageLook {
        Ref<Image> image;
        Color color;
        std::shared_ptr<Material> material;
    };
    struct TextLook {
        Ref<Text> text;
        Color color, shadow, outline;
    };

    /// Adds those that are not recorded yet, and forgets those that are gone.
    void Record(const Node& tree);

    std::vector<ImageLook> images;
    std::vector<TextLook> texts;
};

}  // namespace ui
