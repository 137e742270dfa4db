/*
 * Writes the settings of farms 1 and 2 as JSON into a temporary asset folder that is searched
 * before the game's own, so code that loads farms by number gets these.
 */
#pragma once

#include "state/farm/FarmSettings.h"
#include "support/AssetOverlay.h"

namespace state {

/// Puts two small farms in place of the game's own for as long as it lives.
class TestFarms {
public:
    TestFarms() {
        // The second location has what the first lacks: dialogs, animals, several groups and a
        // statue that no group names.
        Write("Farm_01", R"({"id": 1, "nameTextId": 1700, "locations": [
            {"id": 1, "nameTextId": 1700, "buildings": {"hut": {"cost": 1}}, "groups": [["hut"]]},
            {"id": 2, "nameTextId": 1700, "dialog": "arrival",
             "buildings": {"Barn": {"cost": 30, "builderTextId": 1700, "dialog": "barn_built"}, "well": {"cost": 1}, "statue": {"cost": 1}},
             "animals": {"cow": {"cost": 2, "builderTextId": 1700, "speed": 55}, "hen": {"cost": 1}},
             "groups": [["barn"], ["cow", "well"], ["hen"]]}]})");
        Write(
            "Farm_02",
            R"({"id": 2, "nameTextId": 1700, "locations": [{"id": 1, "nameTextId": 1700, "buildings": {"hut": {"cost": 1}}}]})");
    }

private:
    void Write(const std::string& name, std::string_view text) {
        // The name serves twice, as in "Data/FarmsSettings/Farm_01/Farm_01.json".
        _assets.Write("Data/FarmsSettings/" + name + "/" + name + ".json", text);
    }

    support::AssetOverlay _assets;
};

}  // namespace state
