/*
 * Builds a location from JSON and works out which of its objects the player has added and may add
 * next. Buildings and animals live in two lists, while _objects and the groups hold handles to
 * them. Whether an object has been added is asked of the parent farm, which looks in the profile,
 * so nothing here has to be updated when the player adds one. Groups open in file order, each one
 * waiting for the group before it.
 */
#include "state/farm/LocationSettings.h"

#include "engine/core/Strings.h"
#include "engine/resources/Json.h"
#include "frame/Log.h"
#include "state/RootLinks.h"
#include "state/User.h"
#include "state/farm/FarmSettings.h"

namespace state {

namespace {

// Compares addresses, so an object with the same name from another location does not match.
bool Contains(const LocationObjects& objects, const LocationObjectSettings& object) {
    return std::ranges::any_of(objects, [&](const auto& other) { return other.Get() == &object; });
}

template <class Settings>
Settings* FindByName(std::list<Settings>& objects, std::string_view name) {
    // Only the searched name is lowered here; the stored names already are.
    const auto object = std::ranges::find(objects, ToLower(name), &Settings::GetName);
    if (object != objects.end()) return &*object;
    frame::Log::Assert(fmt::format("settings for object with name {} not found", name));
    return nullptr;
}

}  // namespace

bool LocationObjectsGroupSettings::IsLocationObjectContainsInGroup(const state::LocationObjectSettings& object) const {
    return Contains(LocationObjectSettings, object);
}

LocationSettings::LocationSettings(FarmSettings& farm, const Json& json)
    : _parentFarmSettings(farm),
      _id(json["id"].Or(0)),
      _name(ToLower(json["name"].Text())),
      _nameTextId(json["nameTextId"].Or(0)),
      _maximumCountMovingAnimals(json["maximumCountMovingAnimals"].Or(0)),
      _personsDialogAfterTransition(ToLower(json["dialog"].Text())) {
    // Buildings are read before animals, which gives _objects its order. Both must be read before
    // the groups, because ReadGroup looks names up in _objects.
    for (const Json& building : json["buildings"].Members()) {
        // List elements keep their address as more are added, so the handles in _objects stay
        // valid.
        _objects.emplace_back(_buildObjectSettings.emplace_back(*this, building));
    }
    for (const Json& animal : json["animals"].Members()) {
        _objects.emplace_back(_animalSettings.emplace_back(*this, animal));
    }
    for (const Json& group : json["groups"].Items()) ReadGroup(group);
}

void LocationSettings::ReadGroup(const Json& json) {
    Group& group = _locationObjectsGroups.emplace_back();
    for (const Json& entry : json.Items()) {
        const std::string name = ToLower(entry.Text());
        // The first match wins, so a building is chosen over an animal of the same name.
        const auto object = std::ranges::find_if(_objects, [&](const auto& other) { return other->GetName() == name; });
        if (object == _objects.end()) {
            // An unknown name is reported at its own entry and does not join the group.
            entry.Fail(fmt::format("the location has no object \"{}\"", name));
        } else {
            group.LocationObjectSettings.push_back(*object);
        }
    }
}

// Follows the order of the groups and of the names within them. An object in no group is left out,
// and one listed in two groups appears twice.
LocationObjects LocationSettings::GetLocationObjectSettingsSortingByGroup() const {
    LocationObjects objects;
    for (const Group& group : _locationObjectsGroups) {
        std::ranges::copy(group.LocationObjectSettings, std::back_inserter(objects));
    }
    return objects;
}

bool LocationSettings::IsContainsLocationObject(const LocationObjectSettings& object) const {
    return Contains(_objects, object);
}

Ref<BuildObjectSettings> LocationSettings::GetBuildObjectSettings(std::string_view nameBuildObject) {
    return FindByName(_buildObjectSettings, nameBuildObject);
}

Ref<AnimalSettings> LocationSettings::GetAnimalSettings(std::string_view nameAnimal) {
    return FindByName(_animalSettings, nameAnimal);
}

LocationObjects LocationSettings::GetAddedLocationObjects() const {
    // Filters a copy, so the result keeps the order of buildings, then animals. Without a profile
    // it is empty.
    LocationObjects added = _objects;
    std::erase_if(added, [this](const auto& object) {
        return !_parentFarmSettings.CheckIfObjectHasBeenAddedInLocation(*object);
    });
    return added;
}

float LocationSettings::GetProgress() const {
    const auto added = static_cast<float>(GetAddedLocationObjects().size());
    // The check for 0 also avoids dividing 0 by 0 in a location without objects. With 3 of 4
    // objects added the result is 0.75.
    return added == 0 ? 0 : added / static_cast<float>(_objects.size());
}

bool LocationSettings::CheckAllObjectsHaveBeenAdded() const {
    // A location without objects counts as complete here, although its progress is 0.
    return GetAddedLocationObjects().size() == _objects.size();
}

// With groups A, B and C, an object in C needs all of B but A is not looked at. An object that has
// already been added can still give true, and one in no group gives false.
bool LocationSettings::IsObjectAvailableToAdd(const LocationObjectSettings& object) const {
    const Group* group = GetGroupObjects(object);
    if (!group) return false;
    const Group* previous = GetPreviousObjectsGroup(*group);
    return !previous || CheckCompleteObjectsGroup(*previous);
}

const LocationSettings::Group* LocationSettings::GetGroupObjects(const LocationObjectSettings& object) const {
    // For an object listed in several groups, the first of them decides.
    for (const Group& group : _locationObjectsGroups) {
        if (group.IsLocationObjectContainsInGroup(object)) return &group;
    }
    frame::Log::Assert(this, "the object is in no group");
    return nullptr;
}

const LocationSettings::Group* LocationSettings::GetPreviousObjectsGroup(const Group& group) const {
    const Group* previous = nullptr;
    for (const Group& other : _locationObjectsGroups) {
        // The group is found by address, so pass one obtained from GetGroupObjects. A copy would
        // give null, which IsObjectAvailableToAdd takes to mean the first group.
        if (&other == &group) return previous;
        previous = &other;
    }
    return nullptr;
}

bool LocationSettings::CheckCompleteObjectsGroup(const Group& group) const {
    // An empty group is complete, so it does not hold back the next one.
    return std::ranges::all_of(group.LocationObjectSettings, [this](const auto& object) {
        return _parentFarmSettings.CheckIfObjectHasBeenAddedInLocation(*object);
    });
}

// Clears the profile's flags through the farm; the settings and groups stay as they are.
void LocationSettings::ClearObjects() const {
    for (const auto& object : _objects) _parentFarmSettings.ClearLocationObject(*object);
}

void LocationSettings::ClearPersonsDialogs() const {
    const auto forget = [](const std::string& dialog) {
        // An empty name means there is no conversation, so there is no flag to clear.
        if (User* user = root::Profile(); user && !dialog.empty()) user->ClearFlag(dialog);
    };
    forget(_personsDialogAfterTransition);
    for (const auto& object : _objects) forget(object->PersonsDialog());
}

void LocationSettings::ClearLocationCompleteFlag() const {
    // Completion is recorded apart from the objects' flags, so ClearObjects does not reset it.
    if (User* user = root::Profile()) user->ClearLocationCompleted(_parentFarmSettings.Id(), _id);
}

}  // namespace state
