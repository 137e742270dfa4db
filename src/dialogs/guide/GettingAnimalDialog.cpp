/*
 * Takes a live animal out of its location while the dialog is open and presents it with its name
 * and description. Init moves it into the dialog's container and hides it, OnShownComplete
 * activates it and lets it grow, and Hide gives it to the current location. As long as _animal is
 * set, the dialog still has an animal to return.
 */
#include "dialogs/guide/GettingAnimalDialog.h"

#include "engine/scene/Fields.h"
#include "farm/Farm.h"
#include "farm/animals/Animal.h"
#include "farm/locations/Location.h"
#include "farm/objects/ObjectSorter.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/TextManager.h"
#include "state/farm/LocationObjectSettings.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/effects/TextAnimated.h"

namespace dialogs {

REGISTER_COMPONENT(GettingAnimalDialog);

void GettingAnimalDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("header", _header);
    fields("animalContainer", _animalContainer);
    fields("descriptionLabel", _descriptionLabel);
    fields("animalNameLabel", _animalNameLabel);
    fields("continueButton", _continueButton);
}

void GettingAnimalDialog::Init(farm::Animal& animal) {
    _animal = animal;
    _header->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 10);
    _header->Hide();

    // The scale and position set below are local, so the animal has to be in the container first.
    animal.AttachToParent(*_animalContainer);
    animal.InLocation = false;
    animal.GetNode().SetLocalScale(animal.ScaleToGettingDialog());
    animal.GetNode().SetLocalPosition(animal.ShiftToGettingDialog());
    animal.BlockInteraction(true);
    animal.HideScaleRoot(false);
    // Places the animal above the dialog's own order and below the header, which sits at +10.
    animal.ObjectSorter().SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 5);

    _animalNameLabel->SetText(frame::Tr(animal.AnimalSettings->NameTextId()));
    _descriptionLabel->SetText(frame::Tr(animal.AnimalSettings->DescriptionTextId()));
    CloseOn(_continueButton->GetButton());
    _continueButton->HideScale(false);
}

void GettingAnimalDialog::OnShownComplete() {
    SetIgnoreTime(1);
    _header->PlayWaveAnimation(0.3f, 0);
    _continueButton->ShowScale(true);
    _animal->ActivateAnimal();
    _animal->PlayAnimation("stay", 1, false);
    _animal->ShowScaleRoot({1, 1}, true);
}

bool GettingAnimalDialog::Hide(bool needRemove) {
    if (GetStateDialog() == ui::StateDialog::Hiding) return false;
    // Emptying the field as it is read ensures that the animal is handed back only once, even if
    // Hide is called again. With no current location the handover is left out and the dialog
    // closes all the same.
    const Ref<farm::Animal> animal = std::exchange(_animal, {});
    farm::Location* location = farm::CurrentLocation();
    if (animal && location) location->AttachAnimalToLocation(*animal);
    return Dialog::Hide(needRemove);
}

}  // namespace dialogs
