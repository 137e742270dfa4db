#pragma once

#include "engine/resources/Resources.h"
#include "support/TemporaryFolder.h"

namespace support {

/// For as long as it lives, assets are looked for here before the game's own folders.
class AssetOverlay : public TemporaryFolder {
public:
    AssetOverlay() {
        std::vector<std::filesystem::path> folders = engine::Resources::Folders();
        folders.insert(folders.begin(), Path());
        engine::Resources::SetFolders(std::move(folders));
    }
    ~AssetOverlay() { engine::Resources::SetFolders({}); }
};

}  // namespace support
