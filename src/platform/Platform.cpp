/*
 * Builds a platform out of local and virtual parts, keeps the living platforms in a linked list
 * and drives the parts that depend on time. The constructor puts the new platform at the head of
 * the list, and the destructor takes it out wherever it stands.
 */
#include "platform/Platform.h"

#include "platform/SilentAudio.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/LocalStore.h"
#include "platform/services/Http.h"

namespace platform {

namespace {

// Head of the list that runs through _previous, from the newest platform to the oldest.
Platform* current = nullptr;

}  // namespace

// The device has to be initialised first, since later members take their file paths from it. The
// order of declaration in the class decides this, not the order written here.
Platform::Platform(Device facts)
    : device(std::move(facts)),
      preferences(device.DataFile("prefs.json")),
      clock(std::make_unique<VirtualClock>()),
      shell(std::make_unique<Shell>()),
      haptics(std::make_unique<Haptics>()),
      audio(std::make_unique<SilentAudio>()),
      http(std::make_unique<Http>()),
      ads(std::make_unique<LocalAds>()),
      store(std::make_unique<LocalStore>()),
      analytics(std::make_unique<LocalAnalytics>(EventLog(device.DataFile("events.jsonl")))),
      attribution(std::make_unique<LocalAttribution>(EventLog(device.DataFile("events.jsonl")))),
      notifications(std::make_unique<LocalNotifications>(device.DataFile("notifications.json"))),
      remoteConfig(std::make_unique<LocalRemoteConfig>(device.DataFile("remote_config.json"))),
      _previous(std::exchange(current, this)) {}

Platform::~Platform() {
    // Platforms may end in any order, so this finds the link that points to this one and leads it
    // past.
    Platform** link = &current;
    while (*link != this) link = &(*link)->_previous;
    *link = _previous;
}

Platform& Platform::Current() {
    if (current) return *current;
    // Never destroyed: objects with static lifetime may still need it on their way out.
    static Platform* const fallback = new Platform();
    // The fallback joins the list like any other platform, so it is current again once the later
    // ones are gone.
    return *fallback;
}

void Platform::Update(float seconds) {
    clock->Advance(seconds);
    audio->Advance(seconds);
    preferences.RetryFailedWrite(seconds);
    http->Update();
}

}  // namespace platform
