/*
 * Finds the assets from the location of the running executable, so the working directory does not
 * matter.
 */
#include "platform/AssetFolders.h"

namespace platform {

std::vector<std::filesystem::path> AssetFolders() {
    std::error_code error;
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (std::filesystem::exists(programFolder / "assets", error)) {
        return {programFolder / "assets", programFolder / "baked"};
    }
    // A program in /usr/bin looks under /usr/share.
    return {programFolder.parent_path() / "share" / "orvanta"};
}

}  // namespace platform
