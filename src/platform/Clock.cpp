#include "platform/Clock.h"

#include <cmath>
#include <ctime>

namespace platform {

Timestamp SystemLocalTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return UnixEpoch + (now.tv_sec + local.tm_gmtoff) * 1000 + now.tv_nsec / 1'000'000;
}

Timestamp VirtualClock::TrustedNow() const {
    return _start + std::llround(_elapsed * 1000);
}

}  // namespace platform
