#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/services/EventValue.h"

namespace platform {

/// One line of JSON for each event. A file that outgrows its limit loses its older half.
class EventLog {
public:
    /// With an empty path the events only reach `OnActivity`.
    explicit EventLog(std::filesystem::path file, std::uintmax_t sizeLimit = 1 << 20)
        : _file(std::move(file)), _sizeLimit(sizeLimit) {}

    void Write(std::string_view sink, std::string_view name, const EventParams& params = {}) const;

private:
    void DropOlderHalf() const;

    std::filesystem::path _file;
    std::uintmax_t _sizeLimit;
};

}  // namespace platform
