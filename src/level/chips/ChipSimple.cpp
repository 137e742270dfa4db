/*
 * Shows a chip's picture by passing the turn between images: a new look goes to a disabled image
 * while the others fade out, and locking tints whichever is enabled.
 */
#include "level/chips/ChipSimple.h"

#include "engine/scene/Fields.h"
#include "frame/GameResources.h"
#include "frame/MainController.h"
#include "level/chips/ChipImage.h"

namespace level {

REGISTER_COMPONENT(ChipSimple);

void ChipSimple::Describe(Fields& fields) {
    ChipObject::Describe(fields);
    fields("chipImages", _chipImages);
    if (_chipImages.size() < 2) fields.Report("needs two chip images");
}

void ChipSimple::Init() {
    ChipObject::Init();
    // With all images off, the first `UpdateVisualization` is sure to find a spare.
    for (const auto& image : _chipImages) image->Enable(false, false);
}

void ChipSimple::UpdateVisualization(bool smoothly) {
    ChipObject::UpdateVisualization(smoothly);
    // Chosen before the loop below disables them all; afterwards the image still fading out would
    // look spare too.
    const auto spare = std::ranges::find_if(_chipImages, [](const auto& image) { return !image->IsEnable(); });
    if (spare == _chipImages.end()) return;
    for (const auto& image : _chipImages) image->Enable(false, smoothly);
    (*spare)->SetSprite(frame::Root().GameResources().GetSpriteChipByName("set_1_" + Info().ChipName));
    (*spare)->Enable(true, smoothly);
}

void ChipSimple::UpdateLockedState(bool locked, bool smoothly) {
    ChipObject::UpdateLockedState(locked, smoothly);
    for (const auto& image : _chipImages) {
        if (image->IsEnable()) image->SetColor(locked ? Color::Hex(0xb9c2cd) : Color(), smoothly);
    }
}

}  // namespace level
