#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace baker {

/// Empty when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// Other readers, such as a build in another checkout, see the old file or the new one and never a part.
bool ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// FNV-1a; pass an earlier hash as `seed` to continue it.
uint64_t Hash(std::string_view bytes, uint64_t seed = 0xcbf29ce484222325);

template <class T>
std::string_view BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

}  // namespace baker
