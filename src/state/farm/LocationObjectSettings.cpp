/*
 * Reads the settings that buildings and animals share, then those particular to each kind. The
 * base constructor runs first, and the field initialisers in the header are in place before either
 * constructor body reads its keys.
 */
#include "state/farm/LocationObjectSettings.h"

#include "engine/core/Strings.h"
#include "engine/resources/Json.h"
#include "frame/Log.h"

namespace state {

// The name is the object's key in the JSON. LocationSettings lowers only the name it searches for,
// so this one must be stored in lower case.
LocationObjectSettings::LocationObjectSettings(LocationSettings& location, const Json& json)
    : _parentLocationSettings(location), _name(ToLower(json.Key())), _personsDialog(ToLower(json["dialog"].Text())) {
    json["builderTextId"].Read(_builderTextId);
    json["cost"].Read(_costFactor);
}

// Reports the call and gives 0; the price in stars comes from GetCost.
int LocationObjectSettings::GetCostEditor() const {
    frame::Log::Assert(this);
    return 0;
}

BuildObjectSettings::BuildObjectSettings(LocationSettings& location, const Json& json)
    : LocationObjectSettings(location, json) {
    json["callAnimalsAfterBuild"].Read(_callAnimalsAfterBuild);
}

AnimalSettings::AnimalSettings(LocationSettings& location, const Json& json) : LocationObjectSettings(location, json) {
    json["nameTextId"].Read(_nameTextId);
    json["descriptionTextId"].Read(_descriptionTextId);
    json["canMove"].Read(_canMove);
    json["canRun"].Read(_canRun);
    json["speed"].Read(_speed);
    json["speedRun"].Read(_speedRun);
    json["randomPlayFun"].Read(_randomPlayFun);
}

}  // namespace state
