/*
 * Finds chip prefabs and chip pictures by name. The picture lookup reads the atlas list of the
 * profile's current chip set when first needed, keeps it until the profile's set number changes,
 * and tries the atlases in their listed order.
 */
#include "frame/GameResources.h"

#include <fmt/core.h>

#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "frame/MainController.h"
#include "level/rules/ChipInfo.h"
#include "state/User.h"

namespace frame {

Sprite SpriteCollection::GetSprite(std::string_view nameSprite) const {
    for (const std::string& atlas : _chipsAtlases) {
        if (const std::string name = fmt::format("{}/{}", atlas, nameSprite); Sprite::Exists(name))
            return Sprite::Load(name);
    }
    // Reached only when no atlas has the picture; the name is noted for later inspection.
    Resources::Missing.emplace(nameSprite);
    return {};
}

Prefab GameResources::GetChipObjectPrefabByType(level::TypeChip typeChip) {
    return Prefab(fmt::format("Prefabs/GameBoard/Chips/Chip{}", EnumName(typeChip)));
}

Sprite GameResources::GetSpriteChipByName(std::string_view nameSprite) {
    const int set = Root().User().GetCurrentSetNumberChip();
    // The stored number starts at -1, so a first call with set 1 loads the file, and further calls
    // reuse the list until the number differs.
    if (std::exchange(_currentNumberSetSpritesForChip, set) != set) {
        const Json file = Json::Load(fmt::format("Data/SpriteCollections/SpritesForChipsSet_{}.json", set));
        _setSpritesForChips = {file["chipsAtlases"].Or(std::vector<std::string>())};
    }
    return _setSpritesForChips.GetSprite(nameSprite);
}

}  // namespace frame
