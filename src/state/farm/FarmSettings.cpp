/*
 * Loads farms from their JSON files, keeps them by id and answers questions about their locations
 * and objects. The settings themselves do not change during play: whether an object has been added
 * is a flag in the player's profile, read and cleared here. The resets for a whole farm go through
 * its locations, which come back to ClearLocationObject for each object.
 */
#include "state/farm/FarmSettings.h"

#include <map>

#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "frame/Log.h"
#include "state/RootLinks.h"
#include "state/User.h"

namespace state {

namespace {

struct FarmCache : Object {
    FarmCache() {
        // Farms read from the old folders are dropped, so the next Load reads the file again.
        Resources::OnFoldersChanged.Subscribe(this, [this] { farms.clear(); });
    }

    // Map nodes do not move when other farms are added, so each location's reference to its farm
    // stays valid.
    std::map<int, FarmSettings> farms;
};

}  // namespace

Ref<FarmSettings> FarmSettings::Load(int farmId) {
    static FarmCache cache;
    if (const auto known = cache.farms.find(farmId); known != cache.farms.end()) return known->second;

    // The id is padded to two digits: farm 7 is read from Farm_07/Farm_07.json.
    const std::string path = fmt::format("Data/FarmsSettings/Farm_{0:02}/Farm_{0:02}.json", farmId);
    // A missing farm is not remembered, so the next call looks for it again.
    if (!Resources::Exists(path)) return nullptr;
    return cache.farms.try_emplace(farmId, Json::Load(path)).first->second;
}

FarmSettings::FarmSettings(const Json& json) : _id(json["id"].Or(0)), _nameTextId(json["nameTextId"].Or(0)) {
    for (const Json& location : json["locations"].Items()) {
        // The list owns the location and never moves it, which the handle and the objects' parent
        // references depend on.
        _locationSettings.emplace_back(_locations.emplace_back(*this, location));
    }
    // Stays last, after the farm and its locations have read their own keys.
    json.RejectUnreadKeys();
}

bool FarmSettings::CheckIfHaveLocationById(int idLocation) const {
    return std::ranges::count(_locations, idLocation, &state::LocationSettings::Id) > 0;
}

Ref<LocationSettings> FarmSettings::GetLocationSettingsById(int id) const {
    for (const auto& location : _locationSettings) {
        if (location->Id() == id) return location;
    }
    frame::Log::Assert(this, "no location has this id");
    return nullptr;
}

Ref<LocationSettings> FarmSettings::GetLocationSettingsByObject(const LocationObjectSettings& object) const {
    state::LocationSettings& location = object.ParentLocationSettings();
    // Farms are compared by address, so an object from a farm loaded separately does not match,
    // even with the same id.
    if (&location.ParentFarmSettings() == this) return location;
    frame::Log::Assert(this, "the object belongs to another farm");
    return nullptr;
}

bool FarmSettings::CheckIfObjectHasBeenAddedInLocation(const LocationObjectSettings& object) const {
    const User* user = root::Profile();
    const auto location = GetLocationSettingsByObject(object);
    // Without a profile nothing counts as added. ClearLocationObject must build the flag from the
    // same three parts, or it would clear a different one.
    return user && location && user->IsHaveFlag(User::LocationFlag(_id, location->Id(), object.GetName()));
}

void FarmSettings::ClearLocationObject(const LocationObjectSettings& object) const {
    User* user = root::Profile();
    const auto location = GetLocationSettingsByObject(object);
    if (user && location) user->ClearFlag(User::LocationFlag(_id, location->Id(), object.GetName()));
}

void FarmSettings::RemoveAddedObjects() const {
    for (const auto& location : _locations) location.ClearObjects();
}

void FarmSettings::ClearPersonsDialogs() const {
    for (const auto& location : _locations) location.ClearPersonsDialogs();
}

void FarmSettings::ClearLocationCompleteFlag() const {
    for (const auto& location : _locations) location.ClearLocationCompleteFlag();
}

}  // namespace state
