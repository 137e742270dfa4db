#pragma once

#include "ui/dialog/Dialog.h"

// clang-format off
namespace engine { class Text; }
namespace farm { class Animal; }
namespace ui { class AnimatedButton; class TextAnimated; }
// clang-format on

namespace dialogs {

/// Introduces a new animal. It borrows the animal itself from the location and hands it back on closing.
class GettingAnimalDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override;

    using Dialog::Init;
    void Init(farm::Animal& animal);
    bool Hide(bool needRemove = true) override;

private:
    void OnShownComplete() override;
    bool EmptyClickHandler() override { return Dialog::EmptyClickHandler() && Hide(true); }

    Ref<ui::TextAnimated> _header;
    Ref<Node> _animalContainer;
    Ref<Text> _descriptionLabel, _animalNameLabel;
    Ref<ui::AnimatedButton> _continueButton;
    Ref<farm::Animal> _animal;
};

}  // namespace dialogs
