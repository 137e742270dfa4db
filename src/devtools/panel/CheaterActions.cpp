/*
 * Carries out the panel's actions on the shared game objects reached through `Root()` and on the
 * current level board. The toggles read the present state and reverse it, so no copy of it is kept
 * here that could fall out of step. The functions that clear data or change the location alter the
 * user or farm first and restart the game as their last act.
 */
#include "devtools/panel/CheaterActions.h"

#include "devtools/panel/LogConsole.h"
#include "engine/scene/Prefab.h"
#include "farm/FarmController.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "level/GameBoard.h"
#include "services/ads/AdvertisingManager.h"
#include "state/User.h"
#include "state/farm/FarmSettings.h"
#include "state/settings/GameSettings.h"
#include "ui/dialog/DialogsController.h"

namespace devtools::cheats {

using frame::Root;

namespace {

// Hands the farm back so that a caller can go on clearing it, as `LoadLocation` does.
const state::FarmSettings& ClearCurrentFarm() {
    const state::FarmSettings& farm = *Root().FarmController().CurrentFarmSettings;
    farm.RemoveAddedObjects();
    farm.ClearPersonsDialogs();
    return farm;
}

}  // namespace

void WinLevel() {
    level::CurrentBoard().FakeCollectedAllChips();
    level::CurrentBoard().LevelIsPassed();
}

void OpenNoMovesDialog() {
    Root().DialogsController().OpenDialog(ui::TypeDialog::Lose);
}

void ToggleCheatMode() {
    Root().EnableCheatMode(!Root().IsCheatMode);
}

void ToggleDebugConsole() {
    // The exchange empties the root's reference before the node is destroyed, so the next call
    // finds no console and makes a new one.
    if (const Ref<Node> console = std::exchange(Root().DebugConsole, {})) return console->Destroy();
    Root().DebugConsole = Prefab(LogConsole::TemplatePath).Instantiate(Root().MainScene().GetNode());
}

void ToggleFpsCounter() {
    Node& counter = *Root().MainScene().FpsCounter;
    counter.SetActive(!counter.IsActiveSelf());
}

void ToggleBanner() {
    services::AdvertisingManager& ads = Root().AdvertisingManager();
    if (ads.IsBannerShownNow()) return ads.HideAllBanners();
    // Hidden banners do not load again by themselves.
    if (!ads.IsBannerAdReady()) ads.RefreshBanner();
    ads.ShowBanner();
}

void ToggleSkipAdvertising() {
    Root().GameSettings().SkipAds = !Root().GameSettings().SkipAds;
}

void RemoveAllLocationObjects() {
    ClearCurrentFarm();
    Root().RestartGame(false);
}

void RemoveAllFlags() {
    Root().User().ClearAllFlag();
    Root().RestartGame(false);
}

void RemoveSaves() {
    Root().User().RemoveSave();
    Root().RestartGame(false);
}

void LoadLocation(int farmId, int locationId) {
    if (!farm::FarmController::CheckAvailableLocation(farmId, locationId)) return;
    // The clearing acts on whichever farm is current when it is called, so it comes before the new
    // ids are set.
    ClearCurrentFarm().ClearLocationCompleteFlag();
    Root().User().SetCurrentLocationId(farmId, locationId);
    Root().RestartGame(false);
}

}  // namespace devtools::cheats
