/*
 * Answers questions about progress by comparing the profile's farm and location ids with the
 * settings of the farms. Most of it works without state of its own; the exception is
 * `CurrentFarmSettings`, which can belong to another farm than the profile's for a while.
 * `IncrementLocation` is the one method here that changes the profile. A failed lookup is reported
 * and gives an empty result, so callers test what they get.
 */
#include "farm/FarmController.h"

#include "frame/Log.h"
#include "frame/MainController.h"
#include "services/analytics/AnalyticsManager.h"
#include "state/User.h"
#include "state/farm/FarmSettings.h"
#include "state/settings/GameSettings.h"

namespace farm {

using frame::Root;

namespace {

// Relies on the ids within a farm being consecutive.
bool HasNextLocationInFarm(const state::User& user) {
    return FarmController::CheckAvailableLocation(user.GetCurrentFarmId(), user.GetCurrentLocationId() + 1);
}

}  // namespace

// Reads the profile, so the user must exist before this object is made.
FarmController::FarmController() : CurrentFarmSettings(GetFarmSettingsById(Root().User().GetCurrentFarmId())) {}

Ref<state::FarmSettings> FarmController::GetFarmSettingsById(int farmId) {
    const Ref<state::FarmSettings> settings = state::FarmSettings::Load(farmId);
    if (!settings) frame::Log::Assert("no farm has this id");
    return settings;
}

Ref<state::LocationSettings> FarmController::GetLocationSettingsById(int farmId, int locationId) {
    const auto settings = GetFarmSettingsById(farmId);
    return settings ? settings->GetLocationSettingsById(locationId) : nullptr;
}

Prefab FarmController::GetLocationPrefab(int farmId, int locationId) {
    // Both numbers are padded to two digits, and the location's is used twice: farm 2, location 3
    // gives Prefabs/Farms/Farm_02/Location_03/Location_03.
    const Prefab prefab(fmt::format("Prefabs/Farms/Farm_{0:02}/Location_{1:02}/Location_{1:02}", farmId, locationId));
    if (!prefab) frame::Log::Assert("the location has no template");
    return prefab;
}

void FarmController::IncrementLocation() {
    state::User& user = Root().User();
    // Decided before the profile changes, as it is read from there. After the last location of
    // farm 1 comes farm 2, location 1. Whether farm 2 exists is not checked here.
    const bool staysInFarm = HasNextLocationInFarm(user);
    const int farmId = user.GetCurrentFarmId() + (staysInFarm ? 0 : 1);
    const int locationId = staysInFarm ? user.GetCurrentLocationId() + 1 : 1;
    Root().AnalyticsManager().CustomEvent("start_location", {{"farm_id", farmId}, {"location_id", locationId}});
    user.SetCurrentLocationId(farmId, locationId);
}

bool FarmController::CheckAvailableNextLocation() const {
    const state::User& user = Root().User();
    // For a step into the next farm just the farm count is compared; its settings are not loaded.
    return HasNextLocationInFarm(user) || user.GetCurrentFarmId() < Root().GameSettings().MaxCountFarm;
}

bool FarmController::CheckAvailableLocation(int farmId, int locationId) {
    // Tested first, because asking for the settings of a farm that does not exist would raise an
    // assertion.
    if (farmId > Root().GameSettings().MaxCountFarm) return false;
    const auto settings = GetFarmSettingsById(farmId);
    return settings && settings->CheckIfHaveLocationById(locationId);
}

bool FarmController::CheckCurrentLocationComplete() const {
    const state::User& user = Root().User();
    // Location ids start again in each farm. With the profile at farm 2, location 1 and the
    // settings still those of farm 1, the lookup below would find farm 1's first location and
    // could report it as complete.
    if (!CurrentFarmSettings || CurrentFarmSettings->Id() != user.GetCurrentFarmId()) return false;
    const auto location = CurrentFarmSettings->GetLocationSettingsById(user.GetCurrentLocationId());
    return location && location->CheckAllObjectsHaveBeenAdded();
}

bool FarmController::CheckFarmCompleted(int farmId) {
    const auto settings = GetFarmSettingsById(farmId);
    // A farm without settings or without locations counts as completed.
    return !settings || std::ranges::all_of(settings->LocationSettings(), [farmId](const auto& location) {
        return IsLocationBehind(farmId, location->Id());
    });
}

bool FarmController::IsLocationBehind(int farmId, int locationId) {
    const state::User& user = Root().User();
    return user.IsLocationWasCompleted(farmId, locationId) ||
           (user.GetCurrentFarmId() >= farmId && user.GetCurrentLocationId() > locationId);
}

}  // namespace farm
