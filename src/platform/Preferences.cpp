/*
 * Keeps texts in memory and writes them all to a JSON file on Flush. Setters only mark the values
 * as changed, and a failed write leaves that mark set so that RetryFailedWrite can try again as
 * time passes. A file that could not be loaded must be moved aside before anything is written in
 * its place.
 */
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "platform/Files.h"

namespace platform {

namespace fs = std::filesystem;
using engine::Logger;
using nlohmann::json;

namespace {

constexpr float RetryInterval = 2;

// Links are not followed, so a dangling link counts as present. So does a path whose status cannot
// be read for some other reason than its absence.
bool IsAbsent(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

}  // namespace

Preferences::Preferences(fs::path file) : _file(std::move(file)) {
    _isFileUnreadable = !_file.empty() && !IsAbsent(_file) && !Load();
    std::ignore = SetAsideUnreadableFile();  // Tried again, and reported, before the first write.
}

Preferences::~Preferences() {
    Flush();
}

bool Preferences::Load() {
    // A file that cannot be opened becomes empty text. With exceptions off, bad JSON gives a
    // discarded value, which fails the object check below.
    const json document = json::parse(ReadFile(_file).value_or(""), nullptr, false);
    // A single value that is not a string rejects the whole file, before any value has been taken
    // over.
    if (!document.is_object() || !std::all_of(document.begin(), document.end(), std::mem_fn(&json::is_string))) {
        return false;
    }
    document.get_to(_values);
    return true;
}

std::error_code Preferences::SetAsideUnreadableFile() {
    if (!_isFileUnreadable) return {};
    fs::path aside;
    std::error_code error;
    // Takes the first free number, so earlier copies survive: if "unreadable-1" exists, the name
    // ends in 2.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", _file.string(), number);
    }
    fs::rename(_file, aside, error);
    // A failed rename matters only while there is still a file that could be overwritten.
    if (error && !IsAbsent(_file)) return error;

    Logger::Warning(
        fmt::format("[Preferences] {} could not be read and is kept as {}", _file.string(), aside.string()));
    _isFileUnreadable = false;
    return {};
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

void Preferences::SetString(const std::string& key, std::string value) {
    _values[key] = std::move(value);
    _isChanged = true;
}

void Preferences::DeleteKey(const std::string& key) {
    // Deleting a key that is not there causes no write.
    _isChanged |= _values.erase(key) > 0;
}

bool Preferences::Flush() {
    if (!_isChanged || _file.empty()) return true;

    std::error_code failure = SetAsideUnreadableFile();
    // Invalid UTF-8 is replaced, because dump would otherwise throw.
    if (!failure) failure = ReplaceFile(_file, json(_values).dump(1, ' ', false, json::error_handler_t::replace));

    // A failure that repeats is logged once, not at every attempt.
    if (failure && failure != _lastFailure) {
        Logger::Warning(fmt::format("[Preferences] Failed to write {}: {}", _file.string(), failure.message()));
    }
    _lastFailure = failure;
    _retryTimeLeft = RetryInterval;
    _isChanged = static_cast<bool>(failure);
    return !failure;
}

void Preferences::RetryFailedWrite(float seconds) {
    if (!_lastFailure) return;
    _retryTimeLeft -= seconds;
    // Flush sets the countdown back to its full interval, so a lasting failure is not retried
    // every frame.
    if (_retryTimeLeft <= 0) Flush();
}

}  // namespace platform
