#pragma once

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "platform/Files.h"

namespace support {

/// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "orvanta-test-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

    /// Creates or replaces a file below it, with the folders on the way.
    void Write(const std::filesystem::path& name, std::string_view content) const {
        std::filesystem::create_directories((_path / name).parent_path());
        EXPECT_FALSE(platform::ReplaceFile(_path / name, content)) << name;
    }

private:
    std::filesystem::path _path;
};

}  // namespace support
