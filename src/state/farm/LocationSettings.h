#pragma once

#include <list>
#include <string_view>
#include <vector>

#include "state/farm/LocationObjectSettings.h"

namespace state {

class FarmSettings;

using LocationObjects = std::vector<Ref<LocationObjectSettings>>;

/// Objects that are offered together, once the group before them is complete.
struct LocationObjectsGroupSettings {
    bool IsLocationObjectContainsInGroup(const state::LocationObjectSettings& object) const;

    LocationObjects LocationObjectSettings;
};

/// One location of a farm. Lookups give an empty handle or null when they find nothing.
class LocationSettings : public Object {
public:
    using Group = LocationObjectsGroupSettings;

    LocationSettings(FarmSettings& farm, const Json& json);
    LocationSettings(const LocationSettings&) = delete;

    FarmSettings& ParentFarmSettings() const { return _parentFarmSettings; }
    int Id() const { return _id; }
    /// In lower case.
    const std::string& GetName() const { return _name; }
    int NameTextId() const { return _nameTextId; }
    int MaximumCountMovingAnimals() const { return _maximumCountMovingAnimals; }
    /// The name of the conversation on arriving; empty for none.
    const std::string& PersonsDialogAfterTransition() const { return _personsDialogAfterTransition; }

    /// The buildings, then the animals.
    const LocationObjects& GetLocationObjectsSettings() const { return _objects; }
    LocationObjects GetLocationObjectSettingsSortingByGroup() const;
    bool IsContainsLocationObject(const LocationObjectSettings& object) const;
    /// Names match in any case.
    Ref<BuildObjectSettings> GetBuildObjectSettings(std::string_view nameBuildObject);
    Ref<AnimalSettings> GetAnimalSettings(std::string_view nameAnimal);

    LocationObjects GetAddedLocationObjects() const;
    /// The share of objects added, from 0 to 1.
    float GetProgress() const;
    bool CheckAllObjectsHaveBeenAdded() const;

    /// True when its group is the first, or the group just before it is complete.
    bool IsObjectAvailableToAdd(const LocationObjectSettings& object) const;
    const Group* GetGroupObjects(const LocationObjectSettings& object) const;
    const Group* GetPreviousObjectsGroup(const Group& group) const;
    bool CheckCompleteObjectsGroup(const Group& group) const;

    /// Resets for the developer panel.
    void ClearObjects() const;
    void ClearPersonsDialogs() const;
    void ClearLocationCompleteFlag() const;

private:
    void ReadGroup(const Json& json);

    FarmSettings& _parentFarmSettings;
    int _id = 0;
    std::string _name;
    int _nameTextId = 0;
    int _maximumCountMovingAnimals = 0;
    std::string _personsDialogAfterTransition;
    std::list<BuildObjectSettings> _buildObjectSettings;
    std::list<AnimalSettings> _animalSettings;
    LocationObjects _objects;
    std::vector<Group> _locationObjectsGroups;
};

}  // namespace state
