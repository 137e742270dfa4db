#pragma once

#include <functional>
#include <string>

#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace platform {

/// The real clocks. Trusted time follows the boot clock, which nobody can set, from an anchor that is kept between
/// runs; across a reboot it keeps its last distance from the device's clock.
class SystemClock final : public Clock {
public:
    struct Sources {
        std::function<Timestamp()> localTime;
        /// Milliseconds since boot, sleep included.
        std::function<Timestamp()> uptime;
        std::string bootId;
    };

    static Sources RealSources();

    SystemClock(std::filesystem::path anchorFile, Sources sources);
    ~SystemClock() override;

    Timestamp LocalNow() const override { return _sources.localTime(); }
    Timestamp TrustedNow() const override { return _trustedAtBoot + _sources.uptime(); }

private:
    void StoreAnchor();

    Sources _sources;
    Preferences _anchor;
    Timestamp _trustedAtBoot = 0;
};

}  // namespace platform
