/*
 * Helps content tools with flat colour sprites, path conversion and folder listings. The path
 * functions work on the string alone, while those that list or create folders first map the path
 * into the data folder through InDataFolder. File system errors are swallowed, so callers see an
 * empty list or no folder instead of an exception.
 */
#include "frame/utilities/EditorToolsFunctions.h"

#include "engine/core/Strings.h"
#include "engine/render/Bitmap.h"
#include "frame/extensions/Colors.h"
#include "platform/Platform.h"

namespace frame::EditorToolsFunctions {

namespace fs = std::filesystem;

namespace {

fs::path InDataFolder(const std::string& path) {
    // Slashes are unified first, otherwise "Assets\" would not match.
    return platform::Platform::Current().device.DataFile(ReplaceAll(NormalizePath(path), "Assets/", ""));
}

std::vector<std::string> NamesIn(const std::string& path, bool folders) {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code, a missing folder yields an iterator already at its end instead of
    // throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(InDataFolder(path), error)) {
        if (entry.is_directory(error) == folders) names.push_back(entry.path().filename());
    }
    // Directory iteration has no specified order, so sorting keeps the result stable.
    std::ranges::sort(names);
    return names;
}

}  // namespace

Sprite GetTextureByColor(Color color) {
    // The colour is premultiplied: red 1 at alpha 0.5 is stored as red 0.5. The alpha itself is
    // then put back to 0.5, whatever the product made of it.
    return Sprite::FromPixels({1, 1, ConvertColorToColor32((color * color.a).WithAlpha(color.a))});
}

Sprite GetTextureGreen(bool selected) {
    return GetTextureByColor(Color::Hex(selected ? 0x409A26 : 0x63D942));
}

Sprite GetTextureRed(bool selected) {
    return GetTextureByColor(Color::Hex(selected ? 0xC45149 : 0xD9665E));
}

Sprite GetTextureGray(bool selected) {
    return GetTextureByColor(Color::Hex(selected ? 0x979797 : 0xC8C8C8));
}

std::string NormalizePath(std::string value) {
    return ReplaceAll(std::move(value), "\\", "/");
}

std::string GetDirectoryName(std::string path) {
    return fs::path(NormalizePath(std::move(path))).parent_path();
}

std::string ConvertToLocalProjectPath(const std::string& path) {
    const size_t start = path.find("Assets");
    return start == path.npos ? path : path.substr(start);
}

std::string ConvertPathToResourceFolder(const std::string& path) {
    constexpr std::string_view Folder = "Resources/";
    const std::string local = ConvertToLocalProjectPath(path);
    const size_t start = local.find(Folder);
    // "Assets/Resources/Icons/coin.png" becomes "Icons/coin". The search expects forward slashes,
    // as nothing here converts them.
    return start == local.npos ? local : fs::path(local.substr(start + Folder.size())).replace_extension().string();
}

void CreatePathIfNeeded(const std::string& path) {
    std::error_code error;
    // A folder that already exists is no error; a real failure goes unreported.
    fs::create_directories(InDataFolder(path), error);
}

std::vector<std::string> GetFolderNames(const std::string& path) {
    return NamesIn(path, true);
}

std::vector<std::string> GetFileNames(const std::string& path) {
    return NamesIn(path, false);
}

}  // namespace frame::EditorToolsFunctions
