/*
 * Brings the chest from its button on the home screen to its place in the dialog and opens it
 * there. Init hides the chest and notes where it belongs. Reveal then chains the steps, each
 * started by the end of the one before: the chest appears small at the button, flies into place
 * while growing, and opens to let the rewards out.
 */
#include "dialogs/chests/StarChestDialog.h"

#include "engine/scene/Fields.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "mainboard/home/StarChest.h"
#include "mainboard/home/buttons/StarChestButton.h"
#include "ui/items/GameItem.h"

namespace dialogs {

REGISTER_COMPONENT(StarChestDialog);

void StarChestDialog::Describe(Fields& fields) {
    ChestDialog::Describe(fields);
    fields("starChest", _starChest);
}

void StarChestDialog::Init(const state::RewardsData& rewardsData) {
    InitChest();
    InitRewards(rewardsData, "star_chest_dialog");
}

void StarChestDialog::InitChest() {
    ui::GameItem& chest = _starChest->GetGameItem();
    // Has to be read before ShowChest moves the chest to the button, since this is where the
    // flight ends.
    _initPositionChest = chest.GetNode().LocalPosition();
    chest.SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 10);
    chest.SetScale(0.f);
    chest.SetAlpha(0);
}

void StarChestDialog::Reveal() {
    SetIgnoreTime(2);
    const Callback open{this, [this] {
                            _starChest->Open();
                            ShowReward(0.7f);
                        }};
    ShowChest({this, [=, this] { MoveChestToInitPosition(open); }});
}

void StarChestDialog::ShowChest(Callback onComplete) {
    ui::GameItem& chest = _starChest->GetGameItem();
    // Without a button the chest appears at its final place, and only its growth is left to see.
    if (const auto& button = mainboard::Home().StarChestButton) {
        chest.SetLocalPosition(chest.GetNode().ToParentSpace(button->GetNode().Position()));
    }
    chest.SetAlpha(1, 0.3f);
    chest.SetScale(0.3f, 0.3f, 0, onComplete);
}

void StarChestDialog::MoveChestToInitPosition(Callback onComplete) {
    ui::GameItem& chest = _starChest->GetGameItem();
    chest.SetScale(1.f, 0.5f);
    chest.MoveCurveToLocalPosition(_initPositionChest, 0.5f, 0, onComplete);
}

void StarChestDialog::CloseChest(Callback onComplete) {
    _starChest->Close(onComplete);
}

}  // namespace dialogs
