#pragma once

#include <string>

#include "frame/Vocabulary.h"

namespace engine {
class Json;
}

namespace state {

class LocationSettings;

/// A building or an animal that stars add to a location. Conversations are given by name, empty for none; the name is
/// also the flag that marks one as shown.
class LocationObjectSettings : public Object {
public:
    /// In lower case.
    const std::string& GetName() const { return _name; }
    /// In stars.
    int GetCost() const { return _costFactor; }
    /// Has no meaning in the running game.
    int GetCostEditor() const;
    int BuilderTextId() const { return _builderTextId; }
    LocationSettings& ParentLocationSettings() const { return _parentLocationSettings; }
    /// The conversation that follows adding it.
    const std::string& PersonsDialog() const { return _personsDialog; }

protected:
    LocationObjectSettings(LocationSettings& location, const Json& json);

private:
    LocationSettings& _parentLocationSettings;
    std::string _name;
    int _builderTextId = 0;
    int _costFactor = -100;
    std::string _personsDialog;
};

class BuildObjectSettings final : public LocationObjectSettings {
public:
    BuildObjectSettings(LocationSettings& location, const Json& json);

    bool CallAnimalsAfterBuild() const { return _callAnimalsAfterBuild; }
    const std::string& PersonsDialogAfterBuild() const { return PersonsDialog(); }

private:
    bool _callAnimalsAfterBuild = false;
};

class AnimalSettings final : public LocationObjectSettings {
public:
    AnimalSettings(LocationSettings& location, const Json& json);

    int NameTextId() const { return _nameTextId; }
    int DescriptionTextId() const { return _descriptionTextId; }
    bool CanMove() const { return _canMove; }
    bool CanRun() const { return _canRun; }
    /// Units per second.
    float Speed() const { return _speed; }
    float SpeedRun() const { return _speedRun; }
    /// Whether a coin toss decides on its fun clip; otherwise it always plays.
    bool RandomPlayFun() const { return _randomPlayFun; }
    const std::string& PersonsDialogAfterBuy() const { return PersonsDialog(); }

private:
    int _nameTextId = 0;
    int _descriptionTextId = 0;
    bool _canMove = false;
    bool _canRun = false;
    float _speed = 40;
    float _speedRun = 40;
    bool _randomPlayFun = true;
};

}  // namespace state
