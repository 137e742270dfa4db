#pragma once

#include <string_view>

#include "engine/resources/Resources.h"
#include "platform/Files.h"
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

    /// By resource path, with its extension. What the game has cached of that asset stays.
    void Write(const std::filesystem::path& path, std::string_view content) const {
        std::filesystem::create_directories((*this / path).parent_path());
        platform::ReplaceFile(*this / path, content);
    }
};

}  // namespace support
