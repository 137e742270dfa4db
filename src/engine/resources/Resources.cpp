/*
 * Tries a resource path against the asset folders in order, so a file in an earlier folder hides
 * its namesake in a later one. The folder list is shared by all calls and filled on first use;
 * listing walks every folder and merges the results.
 */
#include "engine/resources/Resources.h"

#include <algorithm>

#include "platform/AssetFolders.h"
#include "platform/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path>& ChosenFolders() {
    static std::vector<fs::path> folders;
    return folders;
}

// Only a whole component equal to ".." is refused, so "a..b" passes. An embedded NUL is refused
// too, because system calls would end the path there.
bool StaysInside(std::string_view text) {
    const fs::path path(text);
    return text.find('\0') == text.npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

const std::vector<fs::path>& Resources::Folders() {
    if (ChosenFolders().empty()) ChosenFolders() = platform::AssetFolders();
    return ChosenFolders();
}

void Resources::SetFolders(std::vector<fs::path> folders) {
    ChosenFolders() = std::move(folders);
    // Comes after the assignment, so that listeners looking up files already see the new folders.
    OnFoldersChanged();
}

std::optional<fs::path> Resources::Locate(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& folder : Folders()) {
        std::error_code error;
        if (fs::is_regular_file(folder / path, error)) return folder / path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path) {
    std::optional<std::string> content = platform::ReadFile(Locate(path).value_or(""));
    if (!content) Missing.emplace(path);
    return content;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> paths;
    for (const fs::path& root : Folders()) {
        std::error_code error;
        // A root without this folder yields an error code and an empty walk instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            if (entry.path().extension() != extension) continue;
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine
