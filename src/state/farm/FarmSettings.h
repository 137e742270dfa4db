#pragma once

#include "state/farm/LocationSettings.h"

namespace state {

/// One farm: its locations and what can be added to them. What the player has added is kept in the profile's flags.
/// docs/settings.md describes the file.
class FarmSettings : public Object {
public:
    /// From Data/FarmsSettings/Farm_01/Farm_01.json and so on; empty when there is no such farm. Every call for an id
    /// gives the same object.
    static Ref<FarmSettings> Load(int farmId);
    explicit FarmSettings(const Json& json);
    FarmSettings(const FarmSettings&) = delete;

    int Id() const { return _id; }
    int NameTextId() const { return _nameTextId; }
    const std::vector<Ref<state::LocationSettings>>& LocationSettings() const { return _locationSettings; }

    bool CheckIfHaveLocationById(int idLocation) const;
    /// Both are empty when the farm has no such location.
    Ref<state::LocationSettings> GetLocationSettingsById(int id) const;
    Ref<state::LocationSettings> GetLocationSettingsByObject(const LocationObjectSettings& object) const;
    /// False for an object of another farm.
    bool CheckIfObjectHasBeenAddedInLocation(const LocationObjectSettings& object) const;

    /// Resets for the developer panel.
    void ClearLocationObject(const LocationObjectSettings& object) const;
    void RemoveAddedObjects() const;
    void ClearPersonsDialogs() const;
    void ClearLocationCompleteFlag() const;

private:
    int _id = 0;
    int _nameTextId = 0;
    std::list<state::LocationSettings> _locations;
    std::vector<Ref<state::LocationSettings>> _locationSettings;
};

}  // namespace state
