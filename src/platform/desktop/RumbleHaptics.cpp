/*
 * Turns each haptic pattern into one rumble of a set strength and length, on the first SDL haptic
 * device whose rumble can be initialised. Without such a device, Play still calls the base class.
 */
#include "platform/desktop/RumbleHaptics.h"

#include <SDL.h>

namespace platform {

namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

Rumble RumbleOf(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::LightImpact: return {0.3f, 25};
        case HapticPattern::MediumImpact: return {0.6f, 45};
        case HapticPattern::SoftImpact: return {0.2f, 80};
        case HapticPattern::Failure: break;
    }
    return {0.9f, 300};
}

}  // namespace

RumbleHaptics::RumbleHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics() && !_device; ++index) {
        _device = SDL_HapticOpen(index);
        // A device that cannot rumble is closed and `_device` goes back to null, which lets the
        // loop try the next one.
        if (_device && SDL_HapticRumbleInit(_device) != 0) SDL_HapticClose(std::exchange(_device, nullptr));
    }
}

RumbleHaptics::~RumbleHaptics() {
    if (_device) SDL_HapticClose(_device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleHaptics::Play(HapticPattern pattern) {
    Haptics::Play(pattern);
    const Rumble rumble = RumbleOf(pattern);
    if (_device) SDL_HapticRumblePlay(_device, rumble.strength, rumble.milliseconds);
}

}  // namespace platform
