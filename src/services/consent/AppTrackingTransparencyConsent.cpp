/*
 * Stores that the system's tracking question was put, and where the device's country is on the
 * GDPR list turns the system's answer into the GDPR one. RequestIfNeed only logs the step it has
 * reached.
 */
#include "services/consent/AppTrackingTransparencyConsent.h"

#include "frame/Log.h"
#include "services/consent/StoredState.h"
#include "services/consent/UserConsentController.h"

namespace services {

namespace {

constexpr const char* StateKey = "apptracking_consent";

}  // namespace

StateAppTrackingTransparency AppTrackingTransparencyConsent::GetAppTrackingTransparency() {
    return ReadStoredState<StateAppTrackingTransparency>(StateKey);
}

void AppTrackingTransparencyConsent::SetAppTrackingTransparency(StateAppTrackingTransparency state) {
    WriteStoredState(StateKey, state);
}

void AppTrackingTransparencyConsent::RequestIfNeed(bool force) const {
    // The condition groups as (force || !IsAwaiting()) ? 2 : 1, so with the GDPR dialog open an
    // unforced call logs 1 and a forced one 2.
    const int step = force || !_controller.IsAwaiting() ? 2 : 1;
    frame::Log::Message("[AppTrackingTransparencyConsent]=RequestIfNeed step {}", step);
}

void AppTrackingTransparencyConsent::AppTrackingTransparencyResponse(std::string_view value) {
    SetAppTrackingTransparency(StateAppTrackingTransparency::WasRequested);
    IsAwaiting = false;
    if (!GdprConsent::CheckCountryInListGdpr()) return;
    // Only this exact string counts as consent. Another status, or an empty one, is stored as
    // Refusal and replaces an earlier answer.
    const bool isAuthorized = value == "ATTrackingManagerAuthorizationStatusAuthorized";
    GdprConsent::SetStateGdprConsent(isAuthorized ? StateGdprConsent::Consent : StateGdprConsent::Refusal);
}

}  // namespace services
