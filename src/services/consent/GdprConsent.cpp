/*
 * Decides whether the player still has to be asked about personalised ads, opens the dialog for it
 * and keeps the answer in the preferences. IsAwaiting links the two sides: RequestIfNeed sets it
 * once the dialog exists, and the dialog clears it through CloseGdprDialog.
 */
#include "services/consent/GdprConsent.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/Prefab.h"
#include "services/consent/CountryCode.h"
#include "services/consent/GDPRDialog.h"
#include "services/consent/StoredState.h"
#include "services/consent/UserConsentController.h"

namespace services {

namespace {

// The key is part of the saved data. Under another spelling, stored answers would read as
// NotRequested and the question would come back.
constexpr const char* StateKey = "gdrp_consent";
// Codes must be in lower case to match CountryCode::GetCountry. An empty country matches none of
// them.
constexpr std::string_view ListedCountries[] = {"at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi",
                                                "fr", "de", "gr", "hu", "ie", "it", "lv", "lt", "lu",
                                                "mt", "nl", "pl", "ro", "sk", "si", "es", "gb"};

}  // namespace

StateGdprConsent GdprConsent::GetStateGdprConsent() {
    return ReadStoredState<StateGdprConsent>(StateKey);
}

void GdprConsent::SetStateGdprConsent(StateGdprConsent state) {
    WriteStoredState(StateKey, state);
}

bool GdprConsent::CheckCountryInListGdpr() {
    return std::ranges::count(ListedCountries, CountryCode::GetCountry()) > 0;
}

std::string_view GdprConsent::GetOrientationScreen() {
    // The result ends the prefab's name, as in GDPRHorizontal. A square screen gives Vertical.
    return Screen::Width() > Screen::Height() ? "Horizontal" : "Vertical";
}

bool GdprConsent::CheckNeedRequest() const {
    const StateGdprConsent state = GetStateGdprConsent();
    const bool isAnswered = state == StateGdprConsent::Consent || state == StateGdprConsent::Refusal;
    // ChecksGdpr switches the question off in debug mode too; debug mode only lifts the country
    // condition.
    return _controller.ChecksGdpr() && !isAnswered && (_controller.IsDebugMode() || CheckCountryInListGdpr());
}

void GdprConsent::RequestIfNeed() {
    if (_controller.IsAwaiting() || !CheckNeedRequest()) return;
    const Prefab layout(std::string("UserConsent/Prefabs/Dialogs/GDPR").append(GetOrientationScreen()));
    auto* dialog = layout.Instantiate<GDPRDialog>(_controller.DialogLayer());
    if (!dialog) return;
    // Set only after the dialog was created, since the dialog is what clears it. Otherwise a
    // failed load would leave the controller awaiting.
    IsAwaiting = true;
    dialog->Init();
}

}  // namespace services
