#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// Nothing when the file cannot be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Whenever the process or the machine stops, the file is wholly old or wholly new. On failure it is the old one.
std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// Keeps a data folder to one running game. The system releases it however the process ends.
class FolderLock {
public:
    /// Creates the folder when it is not there.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Why the folder cannot be used, in words for the player; empty when the lock is held.
    const std::string& Problem() const { return _problem; }

private:
    int _descriptor = -1;
    std::string _problem;
};

}  // namespace platform
