#pragma once

#include "engine/scene/Prefab.h"
#include "frame/Vocabulary.h"

namespace state {
class FarmSettings;
class LocationSettings;
}  // namespace state

namespace farm {

/// Knows which farms and locations there are, and moves the player on through them. Ids run from 1.
class FarmController : public Object {
public:
    FarmController();

    /// All three are empty when there is no such farm or location.
    static Ref<state::FarmSettings> GetFarmSettingsById(int farmId);
    static Ref<state::LocationSettings> GetLocationSettingsById(int farmId, int locationId);
    static Prefab GetLocationPrefab(int farmId, int locationId);
    void LoadFarmSettings(int farmId) { CurrentFarmSettings = GetFarmSettingsById(farmId); }

    /// Ask `CheckAvailableNextLocation` first.
    void IncrementLocation();
    bool CheckAvailableNextLocation() const;
    static bool CheckAvailableLocation(int farmId, int locationId);
    /// False between the move to the next farm and its first showing.
    bool CheckCurrentLocationComplete() const;
    static bool CheckFarmCompleted(int farmId);
    /// It was completed, or the player has moved past it.
    static bool IsLocationBehind(int farmId, int locationId);

    /// Of the farm on show, which lags behind the profile's until the next location is created.
    Ref<state::FarmSettings> CurrentFarmSettings;
};

}  // namespace farm
