#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

/// Texts by key, kept in one JSON file. A file that cannot be read is set aside, never overwritten.
class Preferences {
public:
    /// With an empty path the values stay in memory.
    explicit Preferences(std::filesystem::path file = {});
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    /// Flushes.
    ~Preferences();

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);

    /// Writes the changes. A failure keeps the old file, is logged and is tried again until it succeeds.
    bool Flush();
    /// Counts down to the next attempt after a failed write.
    void RetryFailedWrite(float seconds);

private:
    bool Load();
    std::error_code SetAsideUnreadableFile();

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
    bool _isChanged = false;
    bool _isFileUnreadable = false;
    std::error_code _lastFailure;
    float _retryTimeLeft = 0;
};

}  // namespace platform
