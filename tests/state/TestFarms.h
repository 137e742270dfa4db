#pragma once

#include <fstream>

#include "engine/resources/Resources.h"
#include "state/farm/FarmSettings.h"
#include "support/TemporaryFolder.h"

namespace state {

/// Puts two small farms in place of the game's own for as long as it lives.
class TestFarms {
public:
    TestFarms() {
        Write("Farm_01", R"({"id": 1, "nameTextId": 1700, "locations": [
            {"id": 1, "nameTextId": 1700, "buildings": {"hut": {"cost": 1}}, "groups": [["hut"]]},
            {"id": 2, "nameTextId": 1700, "dialog": "arrival",
             "buildings": {"Barn": {"cost": 30, "builderTextId": 1700, "dialog": "barn_built"}, "well": {"cost": 1}, "statue": {"cost": 1}},
             "animals": {"cow": {"cost": 2, "builderTextId": 1700, "speed": 55}, "hen": {"cost": 1}},
             "groups": [["barn"], ["cow", "well"], ["hen"]]}]})");
        Write(
            "Farm_02",
            R"({"id": 2, "nameTextId": 1700, "locations": [{"id": 1, "nameTextId": 1700, "buildings": {"hut": {"cost": 1}}}]})");
        auto folders = Resources::Folders();
        folders.insert(folders.begin(), _folder.Path());
        Resources::SetFolders(folders);
    }
    ~TestFarms() { Resources::SetFolders({}); }

private:
    void Write(const std::string& name, std::string_view text) {
        const auto folder = _folder / "Data/FarmsSettings" / name;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (name + ".json")) << text;
    }

    support::TemporaryFolder _folder;
};

}  // namespace state
