/*
 * Supplies the desktop's data folder, the facts about this computer and the real clock, shell,
 * haptics and sound. The data folder is needed first, because the device's description keeps its
 * identifier there and the clock's file path comes from that device. ConnectToDesktop replaces
 * parts of a platform that is already complete, so without an audio device the earlier output
 * stays in use.
 */
#include "platform/desktop/Desktop.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <random>

#include "engine/core/Logger.h"
#include "engine/core/Strings.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/RumbleHaptics.h"
#include "platform/desktop/SystemClock.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

class DesktopShell final : public Shell {
public:
    void SetClipboard(const std::string& text) override {
        // The base method still reports the text to OnActivity.
        Shell::SetClipboard(text);
        SDL_SetClipboardText(text.c_str());
    }

private:
    // SDL hands the address to the system's opener as one argument; no shell sees it.
    bool Launch(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

/// The first of the variables that is set and not empty.
std::string Environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // An empty value counts as unset, so the next name gets its turn.
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

std::string StableId(const fs::path& file) {
    // This object's destructor writes a new identifier to the file when the function returns. With
    // an empty path nothing is kept, and each call draws another one.
    Preferences store(file);
    if (store.GetString("id").empty()) {
        std::random_device random;
        // Four 32-bit numbers of eight hexadecimal digits each make an identifier of 32 digits.
        store.SetString("id", fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return store.GetString("id");
}

}  // namespace

fs::path DefaultDataFolder() {
    const fs::path dataHome = Environment({"XDG_DATA_HOME"});
    // XDG paths must be absolute, so a relative one such as "data" is ignored in favour of the
    // folder under HOME.
    return (dataHome.is_absolute() ? dataHome : fs::path(Environment({"HOME"})) / ".local/share") / "orvanta";
}

Device DescribeThisDevice(const fs::path& dataFolder) {
    Device device{.dataFolder = dataFolder};
    // The order follows POSIX: LC_ALL overrides LC_MESSAGES, and LANG is the default.
    device.SetLocale(Environment({"LC_ALL", "LC_MESSAGES", "LANG"}));
    device.id = StableId(device.DataFile("device.json"));

    utsname system{};
    uname(&system);
    device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    // A missing or blank file leaves the model empty, and the machine type then takes its place,
    // as in "x86_64 computer".
    device.model = engine::Trim(ReadFile("/sys/class/dmi/id/product_name").value_or(""));
    if (device.model.empty()) device.model = fmt::format("{} computer", system.machine);
    return device;
}

void ConnectToDesktop(Platform& platform) {
    // The device must already have its data folder here, since the clock's file path is taken from
    // it.
    platform.clock = std::make_unique<SystemClock>(platform.device.DataFile("clock.json"), SystemClock::RealSources());
    platform.shell = std::make_unique<DesktopShell>();
    platform.haptics = std::make_unique<RumbleHaptics>();
    if (auto audio = MixerAudio::Open()) {
        platform.audio = std::move(audio);
    } else {
        engine::Logger::Info("[Platform] No audio device: playing without sound");
    }
}

}  // namespace platform
