/*
 * Shared base of the panels that present one booster. Present fills in the texts and creates the
 * picture, and the derived dialog may then send that picture to the HUD button. From that point
 * the picture belongs to the main scene's dialog layer, so it can land after the panel has closed.
 */
#include "level/boosters/BoosterDialog.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/TextManager.h"
#include "frame/audio/SoundManager.h"
#include "level/GameBoard.h"
#include "level/boosters/Booster.h"
#include "level/boosters/BoosterNames.h"
#include "level/hud/GameBoardInterface.h"
#include "ui/buttons/AnimatedButton.h"

namespace level {

using frame::Root;

void BoosterDialog::Describe(Fields& fields) {
    PanelDialog::Describe(fields);
    fields("headerLabel", _headerLabel);
    fields("descriptionLabel", _descriptionLabel);
    fields("dummyToBooster", _dummyToBooster);
}

void BoosterDialog::Present(TypeBooster typeBooster, int descriptionId) {
    _typeBooster = typeBooster;
    _headerLabel->SetText(frame::Tr(TextsOf(typeBooster).header));
    _descriptionLabel->SetText(frame::Tr(descriptionId));
    _boosterItem = Booster::Create(typeBooster, *_dummyToBooster);
    if (_boosterItem) _boosterItem->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 5);
}

void BoosterDialog::StarFlyBoosterItemToButton(float delay, float scaleTime, Callback onArrive, Callback onComplete) {
    BoosterButton* button = CurrentBoard().GameBoardInterface->GetBoosterButtonByType(_typeBooster);
    // With no picture or no button there is nothing to fly, but both callbacks still run, so
    // whatever the caller counts on arrival is not lost.
    if (!_boosterItem || !button) {
        onArrive();
        return onComplete();
    }
    // Owned by the button, because this dialog may be gone on arrival.
    const Callback arrive(button, [onArrive] {
        Root().SoundManager().PlaySound("buy_booster");
        onArrive();
    });
    const ui::GameItem::Flight flight{
        .button = button->GetAnimatedButton(), .onArrive = arrive, .onComplete = onComplete};
    ui::GameItem& item = _boosterItem->GetGameItem();
    const Callback takeOff(button, [=, &item] {
        item.FlyTo(button->DummyToCreateBooster(), flight);
        item.SetScale(1, scaleTime);
    });
    // Has to happen before the dialog is removed, or the picture would go with it during the
    // delay.
    item.SetParent(*Root().MainScene().DialogLayer);
    item.Delay(delay, takeOff);
}

}  // namespace level
