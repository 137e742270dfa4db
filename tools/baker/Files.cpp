/*
 * Reads whole files, replaces them by way of a temporary neighbour, and hashes bytes.
 */
#include "Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace baker {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

bool ReplaceFile(const fs::path& path, std::string_view content) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The thread id gives two threads that write the same path separate temporary files.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(temporary, std::ios::binary);
    file << content;
    file.close();
    if (file) fs::rename(temporary, path, error);
    // Worked out before the clean-up, which overwrites `error`. After a successful rename there is
    // nothing left to remove.
    const bool replaced = file && !error;
    fs::remove(temporary, error);
    return replaced;
}

uint64_t Hash(std::string_view bytes, uint64_t seed) {
    for (const unsigned char byte : bytes) seed = (seed ^ byte) * 0x100000001b3;
    return seed;
}

}  // namespace baker
