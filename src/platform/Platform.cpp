#include "platform/Platform.h"

#include "platform/SilentAudio.h"

namespace platform {

namespace {

Platform* current = nullptr;

}  // namespace

Platform::Platform(Device facts)
    : device(std::move(facts)),
      preferences(device.DataFile("prefs.json")),
      clock(std::make_unique<VirtualClock>()),
      shell(std::make_unique<Shell>()),
      haptics(std::make_unique<Haptics>()),
      audio(std::make_unique<SilentAudio>()),
      _previous(std::exchange(current, this)) {}

Platform::~Platform() {
    Platform** link = &current;
    while (*link != this) link = &(*link)->_previous;
    *link = _previous;
}

Platform& Platform::Current() {
    if (current) return *current;
    // Never destroyed: objects with static lifetime may still need it on their way out.
    static Platform* const fallback = new Platform();
    return *fallback;
}

void Platform::Update(float seconds) {
    clock->Advance(seconds);
    audio->Advance(seconds);
    preferences.RetryFailedWrite(seconds);
}

}  // namespace platform
