#pragma once

#include <memory>

#include "services/analytics/IAnalyticsProvider.h"

namespace services {

/// The game's one door to product analytics: every call goes to each provider.
class AnalyticsManager : public Object {
public:
    AnalyticsManager();

    void SetUserLevel(int linearLevel);
    void SetCustomProperty(std::string_view propertyName, const EventValue& value);
    void RealPayment(float inAppPrice, std::string_view inAppName, std::string_view isoCode,
                     std::string_view transactionId);
    /// Something bought with coins.
    void InAppPurchase(std::string_view purchaseName, int cost);

    /// CustomEvent("start_location", {{"farm_id", 1}, {"location_id", 2}})
    void CustomEvent(std::string_view eventName, const EventParams& parameters = {});
    void CustomEvent(std::string_view eventName, std::string_view paramName, const EventValue& paramValue);

    void SkipTutorials();
    void SetTutorialStep(int numberStep);

    /// One level is open at a time: a second start, or an end without a start, reports nothing.
    void StartProgressionEvent(int levelId);
    void EndProgressionEvent(int levelId, bool success, float duration, const Amounts& earned, const Amounts& spent);

    std::vector<std::string> GetIdProviders() const;

private:
    std::vector<std::unique_ptr<IAnalyticsProvider>> _analyticsProviders;
};

}  // namespace services
