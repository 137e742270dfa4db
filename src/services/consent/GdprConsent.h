#pragma once

#include <string_view>

namespace services {

class UserConsentController;

enum class StateGdprConsent { NotRequested, WasRequested, Consent, Refusal };

/// The player's answer on personalised ads, which is asked for in the listed European countries.
class GdprConsent {
public:
    explicit GdprConsent(UserConsentController& controller) : _controller(controller) {}

    static StateGdprConsent GetStateGdprConsent();
    static void SetStateGdprConsent(StateGdprConsent state);
    static bool GetGdprConsent() { return GetStateGdprConsent() == StateGdprConsent::Consent; }
    static bool CheckCountryInListGdpr();
    static std::string_view GetOrientationScreen();

    bool CheckNeedRequest() const;
    void RequestIfNeed();
    void CloseGdprDialog() { IsAwaiting = false; }

    bool IsAwaiting = false;

private:
    UserConsentController& _controller;
};

}  // namespace services
