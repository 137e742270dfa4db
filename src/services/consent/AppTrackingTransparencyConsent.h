#pragma once

#include <string_view>

namespace services {

class UserConsentController;

enum class StateAppTrackingTransparency { NotRequested, WasRequested };

/// The answer to the system's own tracking question, on systems that have one. The game never asks it.
class AppTrackingTransparencyConsent {
public:
    explicit AppTrackingTransparencyConsent(const UserConsentController& controller) : _controller(controller) {}

    static StateAppTrackingTransparency GetAppTrackingTransparency();
    static void SetAppTrackingTransparency(StateAppTrackingTransparency state);

    static bool CheckNeedRequest() { return false; }
    void RequestIfNeed(bool force) const;
    /// In the listed countries it stands for the answer on personalised ads too.
    void AppTrackingTransparencyResponse(std::string_view value);

    bool IsAwaiting = false;

private:
    const UserConsentController& _controller;
};

}  // namespace services
