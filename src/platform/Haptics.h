#pragma once

namespace platform {

enum class HapticPattern { LightImpact, MediumImpact, SoftImpact, Failure };

/// The base class only reports the patterns, as on a device that cannot vibrate.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticPattern pattern);
};

}  // namespace platform
