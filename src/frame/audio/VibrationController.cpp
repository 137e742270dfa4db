/*
 * Sends haptic patterns to the platform after checking the user's vibration switch.
 */
#include "frame/audio/VibrationController.h"

#include "engine/animation/Tween.h"
#include "frame/MainController.h"
#include "platform/Platform.h"
#include "state/User.h"

namespace frame {

using enum platform::HapticPattern;

namespace {

void PlayIfEnabled(platform::HapticPattern pattern) {
    if (Root().User().IsVibrationEnabled()) platform::Platform::Current().haptics->Play(pattern);
}

}  // namespace

void VibrationController::LightImpactVibration() {
    PlayIfEnabled(LightImpact);
}

void VibrationController::LightImpactVibration(int count, float delay) {
    // The switch is read once, when the series is scheduled, so turning it off midway does not
    // stop the remaining pulses.
    if (!Root().User().IsVibrationEnabled()) return;
    for (int i = 0; i < count; ++i) {
        // With a count of 3 and a delay of 0.1 the pulses come at 0, 0.1 and 0.2 seconds. A count
        // of 0 schedules none.
        DelayedCall(this, delay * static_cast<float>(i),
                    [] { platform::Platform::Current().haptics->Play(LightImpact); });
    }
}

void VibrationController::MediumImpactVibration() {
    PlayIfEnabled(MediumImpact);
}

void VibrationController::SoftImpactVibration() {
    PlayIfEnabled(SoftImpact);
}

void VibrationController::FailureVibration() {
    PlayIfEnabled(Failure);
}

}  // namespace frame
