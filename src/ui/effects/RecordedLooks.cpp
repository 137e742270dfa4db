/*
 * Keeps one entry for each image and text found in a tree, taken when it was first seen.
 */
#include "ui/effects/RecordedLooks.h"

#include "engine/scene/Node.h"

namespace ui {

void RecordedLooks::Record(const Node& tree) {
    std::erase_if(images, [](const ImageLook& look) { return !look.image; });
    std::erase_if(texts, [](const TextLook& look) { return !look.text; });
    for (Image* image : tree.GetAllInChildren<Image>()) {
        // The first record stands: taking the look again could store an effect's dimmed or grey
        // colours as the original.
        if (std::ranges::any_of(images, [image](const ImageLook& look) { return look.image == image; })) continue;
        images.push_back({image, image->GetColor(), image->GetMaterial()});
    }
    for (Text* text : tree.GetAllInChildren<Text>()) {
        if (std::ranges::any_of(texts, [text](const TextLook& look) { return look.text == text; })) continue;
        texts.push_back({text, text->GetColor(), text->ShadowColor(), text->OutlineColor()});
    }
}

}  // namespace ui
