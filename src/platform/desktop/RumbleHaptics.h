#pragma once

#include "platform/Haptics.h"

struct _SDL_Haptic;

namespace platform {

/// Vibrates the first device that can rumble, if there is one.
class RumbleHaptics final : public Haptics {
public:
    RumbleHaptics();
    ~RumbleHaptics() override;

    void Play(HapticPattern pattern) override;

private:
    _SDL_Haptic* _device = nullptr;
};

}  // namespace platform
