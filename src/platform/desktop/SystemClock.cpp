/*
 * Computes trusted time as `_trustedAtBoot` plus the uptime, and carries it from run to run in the
 * anchor file, which is written on construction and again on destruction.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

#include "engine/core/Strings.h"
#include "platform/Files.h"

namespace platform {

SystemClock::Sources SystemClock::RealSources() {
    const auto uptime = [] {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return Timestamp(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
    };
    return {SystemLocalTime, uptime,
            std::string(engine::Trim(ReadFile("/proc/sys/kernel/random/boot_id").value_or("")))};
}

SystemClock::SystemClock(std::filesystem::path anchorFile, Sources sources)
    : _sources(std::move(sources)), _anchor(std::move(anchorFile)) {
    const auto stored = [this](const char* key) { return engine::ParseNumber<Timestamp>(_anchor.GetString(key)); };
    const bool isSameBoot = !_sources.bootId.empty() && _anchor.GetString("bootId") == _sources.bootId;

    // After a reboot the stored offset rebuilds the anchor: local time 1,000,000, offset 5,000 and
    // uptime 20,000 give 985,000, so trusted time is again 5,000 ahead.
    _trustedAtBoot = LocalNow() + stored("offset").value_or(0) - _sources.uptime();
    // Within one boot the stored value wins, whatever the local clock says now.
    if (isSameBoot) _trustedAtBoot = stored("trustedAtBoot").value_or(_trustedAtBoot);
    StoreAnchor();
}

SystemClock::~SystemClock() {
    StoreAnchor();
}

void SystemClock::StoreAnchor() {
    _anchor.SetString("bootId", _sources.bootId);
    _anchor.SetString("trustedAtBoot", std::to_string(_trustedAtBoot));
    _anchor.SetString("offset", std::to_string(TrustedNow() - LocalNow()));
    _anchor.Flush();
}

}  // namespace platform
