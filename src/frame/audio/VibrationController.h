#pragma once

#include "frame/Vocabulary.h"

namespace frame {

/// Each pattern plays only while the profile's vibration switch is on.
class VibrationController : public Object {
public:
    void LightImpactVibration();
    /// `count` of them, `delay` seconds apart.
    void LightImpactVibration(int count, float delay);
    void MediumImpactVibration();
    void SoftImpactVibration();
    void FailureVibration();
};

}  // namespace frame
