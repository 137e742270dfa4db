/*
 * Records the player's progress on the farms. The current location is a pair of ids, while
 * completed locations, coming-soon locations and placed objects are flags whose names come from
 * `LocationFlag`. Building an object and buying an animal are one operation, `AddLocationObject`,
 * which takes the stars, sets the flag, notifies and reports.
 */
#include <fmt/core.h>

#include "state/RootLinks.h"
#include "state/User.h"
#include "state/farm/FarmSettings.h"

namespace state {

std::string User::LocationFlag(int farmId, int locationId, std::string_view mark) {
    // Farm 2, location 3 and the mark "barn" give "farm_2_location_3_barn". Flags are found by
    // this exact text, so a changed format no longer finds those set before.
    return fmt::format("farm_{}_location_{}_{}", farmId, locationId, mark);
}

void User::SetCurrentLocationId(int farmId, int locationId) {
    _data.currentFarmId = farmId;
    _data.currentLocationId = locationId;
    MarkDirty();
}

bool User::IsCurrentLocation(int farmId, int locationId) const {
    return _data.currentFarmId == farmId && _data.currentLocationId == locationId;
}

bool User::IsLocationWasCompleted(int farmId, int locationId) const {
    return IsHaveFlag(LocationFlag(farmId, locationId, CompletedMark));
}

void User::SetLocationCompleted(int farmId, int locationId) {
    SetFlag(LocationFlag(farmId, locationId, CompletedMark), "true");
}

void User::ClearLocationCompleted(int farmId, int locationId) {
    ClearFlag(LocationFlag(farmId, locationId, CompletedMark));
}

bool User::IsLocationWasComingSoon(int farmId, int locationId) const {
    return IsHaveFlag(LocationFlag(farmId, locationId, ComingSoonMark));
}

void User::SetLocationComingSoon(int farmId, int locationId) {
    SetFlag(LocationFlag(farmId, locationId, ComingSoonMark), "true");
}

void User::ClearLocationComingSoon(int farmId, int locationId) {
    ClearFlag(LocationFlag(farmId, locationId, ComingSoonMark));
}

void User::WasAddLocationObject(int farmId, int locationId, std::string_view objectName) {
    // The flag comes first, so that `OnAddLocationObject` already finds the object recorded.
    SetFlag(LocationFlag(farmId, locationId, objectName), "");
    OnAddLocationObject(std::string(objectName));
}

bool User::BuildObject(const LocationObjectSettings& settings) {
    // The two strings only label the report; cost and flag come from `settings`.
    return AddLocationObject(settings, "build_object", "object_name");
}

bool User::BuyAnimal(const LocationObjectSettings& settings) {
    return AddLocationObject(settings, "buy_animal", "animal_name");
}

bool User::AddLocationObject(const LocationObjectSettings& settings, std::string_view event, std::string_view nameKey) {
    // Checked before anything changes, so a refusal leaves the profile as it was. No later step
    // returns false, so stars once taken lead to a recorded object.
    if (!IsHaveCountStar(settings.GetCost())) return false;
    DecrementCountStar(settings.GetCost(), true);

    const LocationSettings& location = settings.ParentLocationSettings();
    const int farmId = location.ParentFarmSettings().Id();
    WasAddLocationObject(farmId, location.Id(), settings.GetName());
    root::ReportLocationObject(event, farmId, location.Id(), nameKey, settings.GetName());
    return true;
}

}  // namespace state
