/*
 * Runs the consent flow at start: GDPR question first, then the tracking request. CheckConsent is
 * the step that repeats; Init calls it, and so does the GDPR dialog as it closes.
 */
#include "services/consent/UserConsentController.h"

#include "engine/scene/Fields.h"
#include "frame/Log.h"
#include "services/ServiceSettings.h"
#include "services/cloud/Browser.h"

namespace services {

REGISTER_COMPONENT(UserConsentController);

void UserConsentController::Describe(Fields& fields) {
    fields("dialogLayer", _dialogLayer);
    fields("debugMode", _debugMode);
    fields("checkGdpr", _checkGdpr);
}

void UserConsentController::Init() {
    GetNode().SetName("UserConsent");
    // Instance must be set before CheckConsent, as the dialog opened there reads its texts through
    // it. SetDebugMode also comes first, so that the old answer is forgotten before it is looked
    // at.
    Instance = this;
    SetDebugMode();
    CheckConsent();
    GetNode().KeepAcrossScenes();
}

void UserConsentController::SetDebugMode() const {
    if (_debugMode) GdprConsent.SetStateGdprConsent(StateGdprConsent::NotRequested);
}

void UserConsentController::CheckConsent() {
    GdprConsent.RequestIfNeed();
    // Comes second so that it sees whether the call above has opened a dialog: step 1 if so, step
    // 2 if not.
    AppTrackingTransparencyConsent.RequestIfNeed(false);
}

void UserConsentController::OpenPrivacyPolicyPage() {
    Browser::OpenWebsite(ServiceSettings::Instance().WebSite + "/index.php/privacy-policy");
}

void UserConsentController::AppTrackingTransparencyResponse(std::string_view value) {
    frame::Log::Message("[UserConsentController]=AppTrackingTransparencyResponse {}", value);
    AppTrackingTransparencyConsent.AppTrackingTransparencyResponse(value);
}

}  // namespace services
