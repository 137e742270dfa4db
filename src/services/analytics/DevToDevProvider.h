/*
 * Implements the provider interface on top of the platform's analytics service. Constructing it
 * starts that service, so reports may follow straight away. Its only state is one flag, which lets
 * a level's end through only after a start.
 */
#pragma once

#include "services/analytics/IAnalyticsProvider.h"

namespace services {

/// Maps the game's reports onto the platform's product analytics, which it starts.
class DevToDevProvider final : public IAnalyticsProvider {
public:
    DevToDevProvider();

    void SetUserLevel(int linearLevel) override;
    void SetCustomProperty(std::string_view propertyName, const EventValue& value) override;
    void RealPayment(float inAppPrice, std::string_view inAppName, std::string_view isoCode,
                     std::string_view transactionId) override;
    void InAppPurchase(std::string_view purchaseName, int cost) override;
    void CustomEvent(std::string_view eventName, const EventParams& parameters) override;
    void SkipTutorials() override;
    void SetTutorialStep(int numberStep) override;
    void StartProgressionEvent(int levelId) override;
    void EndProgressionEvent(int levelId, bool success, float duration, const Amounts& earned,
                             const Amounts& spent) override;
    std::string GetId() const override;

private:
    // True from an accepted start until the next end. It holds no level id, just that some level
    // is open.
    bool _wasStartProgressionEvent = false;
};

}  // namespace services
