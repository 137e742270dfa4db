/*
 * Turns the system clock into local timestamps, formats them as text and computes the virtual
 * clock's time.
 */
#include "platform/Clock.h"

#include <cmath>
#include <ctime>

namespace platform {

Timestamp SystemLocalTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // The zone's offset makes the value local: at UTC+2, 10:00 UTC is stored as 12:00.
    return UnixEpoch + (now.tv_sec + local.tm_gmtoff) * 1000 + now.tv_nsec / 1'000'000;
}

std::string FormatTime(Timestamp time) {
    // A timestamp is local already, so no time zone is applied.
    const std::time_t seconds = (time - UnixEpoch) / 1000;
    std::tm fields{};
    char text[32];
    // A time that gmtime_r cannot represent gives an empty string.
    return {text, gmtime_r(&seconds, &fields) ? std::strftime(text, sizeof text, "%F %T", &fields) : 0};
}

Timestamp VirtualClock::TrustedNow() const {
    // Rounding the total, not each step, keeps rounding errors from adding up.
    return _start + std::llround(_elapsed * 1000);
}

}  // namespace platform
