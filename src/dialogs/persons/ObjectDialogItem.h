/*
 * Declares a conversation entry that holds one image, reached through MiniatureImage, and is shown
 * and hidden by its scale.
 */
#pragma once

#include "dialogs/persons/PersonDialogContent.h"
#include "engine/animation/Tween.h"
#include "engine/render/Image.h"

namespace dialogs {

/// A picture in a conversation.
class ObjectDialogItem final : public PersonDialogContent {
public:
    void Describe(Fields& fields) override;

    Image& MiniatureImage() const { return *_miniatureImage; }

private:
    // Reached through the base's Show, which skips it when the entry already counts as shown.
    void PlayShow(bool smoothly, float speed, float delay, const Callback& onComplete) override;
    void PlayHide(bool smoothly, const Callback& onComplete) override;

    Ref<Image> _miniatureImage;
    TweenSlot _scaleLtd;
};

}  // namespace dialogs
