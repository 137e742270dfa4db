/*
 * Opens a standing chest of rewards and, if told that the location changes, has the farm load the
 * current location after the chest has closed, just before the sub-dialog begins to hide.
 */
#include "dialogs/chests/LocationCompleteDialog.h"

#include "engine/scene/Fields.h"
#include "farm/Farm.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "mainboard/MainBoard.h"

namespace dialogs {

REGISTER_COMPONENT(LocationCompleteDialog);

void LocationCompleteDialog::Init(const state::RewardsData& rewardsData, bool wasTransitionToNewLocation) {
    _wasTransitionToNewLocation = wasTransitionToNewLocation;
    InitRewards(rewardsData, "location_complete_dialog");
}

void LocationCompleteDialog::OnChestClosed() {
    if (!_wasTransitionToNewLocation) return;
    const frame::MainScene& scene = frame::Root().MainScene();
    scene.MainBoard->SetIgnoreTime(2);
    scene.Farm->LoadCurrentLocation(true, 1, true);
}

}  // namespace dialogs
