#pragma once

#include <memory>

#include "platform/AudioOutput.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Haptics.h"
#include "platform/Preferences.h"
#include "platform/Shell.h"

namespace platform {

class Ads;
class Analytics;
class Attribution;
class Http;
class Notifications;
class RemoteConfig;
class Store;

/// Everything the game needs from the machine it runs on. The newest one alive is the current one.
///
/// It starts out self-contained: virtual clocks, no sound, no links opened. That is how tests and tools use it; the
/// game's main function swaps in the real parts.
class Platform {
public:
    /// Without a data folder, preferences stay in memory.
    explicit Platform(Device facts = {});
    ~Platform();

    /// While nobody has made one, this is a default platform that keeps nothing on disk.
    static Platform& Current();

    /// To be called before every frame with its real duration.
    void Update(float seconds);

    Device device;
    Preferences preferences;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<AudioOutput> audio;

    // The outside services; their headers are in services/ and their stand-ins in local/.
    std::unique_ptr<Http> http;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<Store> store;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<RemoteConfig> remoteConfig;

private:
    Platform* _previous;
};

}  // namespace platform
