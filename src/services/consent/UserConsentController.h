#pragma once

#include "engine/scene/Component.h"
#include "frame/Vocabulary.h"
#include "services/consent/AppTrackingTransparencyConsent.h"
#include "services/consent/GdprConsent.h"
#include "services/consent/UserConsentTexts.h"

namespace services {

/// Asks for consent before the main scene loads. Fields: `dialogLayer`, `checkGdpr`, and `debugMode`, which asks at
/// every start and in every country.
class UserConsentController final : public Component {
public:
    static constexpr const char* TemplatePath = "UserConsent/Prefabs/UserConsent";
    /// Set by `Init`.
    static inline Ref<UserConsentController> Instance;

    void Describe(Fields& fields) override;

    void Init();
    void SetDebugMode() const;
    void CheckConsent();
    bool IsAwaiting() const { return GdprConsent.IsAwaiting || AppTrackingTransparencyConsent.IsAwaiting; }

    static void OpenPrivacyPolicyPage();
    /// For the system to call with its authorisation status.
    void AppTrackingTransparencyResponse(std::string_view value);
    static float GetVersionIOS() { return 0; }

    Node& DialogLayer() const { return *_dialogLayer; }
    bool IsDebugMode() const { return _debugMode; }
    bool ChecksGdpr() const { return _checkGdpr; }

    services::UserConsentTexts UserConsentTexts;
    services::GdprConsent GdprConsent{*this};
    services::AppTrackingTransparencyConsent AppTrackingTransparencyConsent{*this};

private:
    Ref<Node> _dialogLayer;
    bool _debugMode = false;
    bool _checkGdpr = true;
};

}  // namespace services
