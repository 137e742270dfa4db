/*
 * Reads whole files, replaces files atomically and locks a data folder. ReplaceFile writes to a
 * temporary file, forces it to disk and only then renames it over the target. FolderLock holds its
 * lock through an open descriptor of the folder, for as long as the object lives.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const fs::path& path, std::string_view content) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return LastError();

    std::error_code error;
    // A write may take only part of the content, so the loop drops that part and goes on with the
    // rest. A call interrupted by a signal is repeated.
    while (!content.empty() && !error) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(written);
        } else if (errno != EINTR) {
            error = LastError();
        }
    }
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    if (!error && fsync(file) != 0) error = LastError();
    // The descriptor is closed even after an error, but the first error is the one returned.
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

int OpenFolder(const fs::path& folder) {
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::error_code ReplaceFile(const fs::path& path, std::string_view content) {
    // The temporary file lies in the target's own folder because a rename cannot cross file
    // systems.
    const fs::path temporary = path.string() + ".tmp";
    std::error_code error = WriteAndSync(temporary, content);
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
    } else if (const int folder = OpenFolder(path.parent_path()); folder >= 0) {
        fsync(folder);  // Makes the rename itself survive a power cut.
        close(folder);
    }
    return error;
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Locking the folder itself works even when it is read-only.
    if (!error) _descriptor = OpenFolder(folder);
    if (_descriptor < 0) {
        _problem =
            fmt::format("cannot use the data folder {}: {}", folder.string(), (error ? error : LastError()).message());
    } else if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // LOCK_NB makes flock fail at once when the lock is taken, instead of waiting for the
        // other game to end.
        _problem = fmt::format("the game is already running with the data folder {}", folder.string());
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor gives up the lock.
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace platform
