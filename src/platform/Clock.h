#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// A local date and time, as milliseconds since 0001-01-01 00:00:00.
using Timestamp = std::int64_t;

constexpr Timestamp MillisecondsPerHour = 3'600'000;
constexpr Timestamp MillisecondsPerDay = 24 * MillisecondsPerHour;
constexpr Timestamp UnixEpoch = 719'162 * MillisecondsPerDay;

class Clock {
public:
    virtual ~Clock() = default;

    /// What the device's clock shows.
    virtual Timestamp LocalNow() const = 0;
    /// Runs on evenly when the player changes the device's clock.
    virtual Timestamp TrustedNow() const = 0;
    /// Moves a virtual clock; a real one moves by itself.
    virtual void Advance(double /*seconds*/) {}
};

Timestamp SystemLocalTime();
/// Such as "2025-03-03 12:00:00".
std::string FormatTime(Timestamp time);

/// Stands still until it is advanced.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(Timestamp start = SystemLocalTime()) : _start(start) {}

    Timestamp LocalNow() const override { return TrustedNow(); }
    Timestamp TrustedNow() const override;
    void Advance(double seconds) override { _elapsed += seconds; }

private:
    Timestamp _start;
    double _elapsed = 0;
};

}  // namespace platform
