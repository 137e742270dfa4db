#pragma once

#include <filesystem>
#include <vector>

namespace platform {

/// Where this program's assets lie: beside it in a build folder, or in the share folder of an installation.
std::vector<std::filesystem::path> AssetFolders();

}  // namespace platform
