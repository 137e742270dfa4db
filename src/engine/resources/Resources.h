#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// The game's files by resource path, such as "Data/Levels/Level_1.xml". No path can leave the asset folders.
class Resources {
public:
    /// The folders searched, first to last. By default the sources and the baked assets that belong to this program.
    static const std::vector<std::filesystem::path>& Folders();
    /// An empty list brings the default back. Whatever was loaded from the old folders is forgotten.
    static void SetFolders(std::vector<std::filesystem::path> folders);

    static std::optional<std::filesystem::path> Locate(std::string_view path);
    static bool Exists(std::string_view path) { return Locate(path).has_value(); }
    /// A file that is not there is noted as missing; ask `Exists` first where that is normal.
    static std::optional<std::string> Read(std::string_view path);
    /// The resource paths below a folder that end in `extension`, sorted and without it.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// Assets and text ids that were asked for in vain.
    static inline std::set<std::string> Missing;

    /// Lets the caches drop what nothing refers to.
    static void UnloadUnused() { OnUnloadUnused(); }
    static inline Event<> OnUnloadUnused;
    static inline Event<> OnFoldersChanged;
};

}  // namespace engine
