#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Prefab.h"
#include "frame/Vocabulary.h"

namespace level {
enum class TypeChip;
}

namespace frame {

/// The atlases that a set of chip pictures lies in.
struct SpriteCollection {
    /// From the first atlas that has it; empty when none has.
    Sprite GetSprite(std::string_view nameSprite) const;

    std::vector<std::string> _chipsAtlases;
};

class GameResources {
public:
    static Prefab GetChipObjectPrefabByType(level::TypeChip typeChip);
    /// From the chip set that the profile has chosen.
    Sprite GetSpriteChipByName(std::string_view nameSprite);
    /// A new one with every call.
    static std::shared_ptr<Material> GetGrayscaleMaterial() { return Material::Create("Custom/GrayScaleShader"); }

private:
    SpriteCollection _setSpritesForChips;
    int _currentNumberSetSpritesForChip = -1;
};

}  // namespace frame
