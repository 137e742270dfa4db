/*
 * Fans each report out to the providers in `_analyticsProviders`, in the order they were added.
 * The constructor fills that list, so reports can follow as soon as the object exists. No level or
 * tutorial state is kept here: whether a report is accepted or dropped is decided inside the
 * provider. Only the two progression calls also write a log line of their own.
 */
#include "services/analytics/AnalyticsManager.h"

#include "frame/Log.h"
#include "services/analytics/DevToDevProvider.h"

namespace services {

using frame::Log;

// Building the provider already starts the platform's analytics, so the current platform must be
// in place before this object is made.
AnalyticsManager::AnalyticsManager() {
    _analyticsProviders.push_back(std::make_unique<DevToDevProvider>());
}

void AnalyticsManager::SetUserLevel(int linearLevel) {
    for (const auto& provider : _analyticsProviders) provider->SetUserLevel(linearLevel);
}

void AnalyticsManager::SetCustomProperty(std::string_view propertyName, const EventValue& value) {
    for (const auto& provider : _analyticsProviders) provider->SetCustomProperty(propertyName, value);
}

void AnalyticsManager::RealPayment(float inAppPrice, std::string_view inAppName, std::string_view isoCode,
                                   std::string_view transactionId) {
    for (const auto& provider : _analyticsProviders)
        provider->RealPayment(inAppPrice, inAppName, isoCode, transactionId);
}

void AnalyticsManager::InAppPurchase(std::string_view purchaseName, int cost) {
    for (const auto& provider : _analyticsProviders) provider->InAppPurchase(purchaseName, cost);
}

void AnalyticsManager::CustomEvent(std::string_view eventName, const EventParams& parameters) {
    for (const auto& provider : _analyticsProviders) provider->CustomEvent(eventName, parameters);
}

// Wraps the single pair in a list and hands it to the overload above, so both forms reach the
// providers by one path.
void AnalyticsManager::CustomEvent(std::string_view eventName, std::string_view paramName,
                                   const EventValue& paramValue) {
    CustomEvent(eventName, {{std::string(paramName), paramValue}});
}

void AnalyticsManager::SkipTutorials() {
    for (const auto& provider : _analyticsProviders) provider->SkipTutorials();
}

void AnalyticsManager::SetTutorialStep(int numberStep) {
    for (const auto& provider : _analyticsProviders) provider->SetTutorialStep(numberStep);
}

void AnalyticsManager::StartProgressionEvent(int levelId) {
    for (const auto& provider : _analyticsProviders) provider->StartProgressionEvent(levelId);
    // Written after the providers were called and whatever they decided: a second start that
    // DevToDevProvider ignores still shows up here.
    Log::Message("[AnalyticsManager]=StartProgressionEvent levelId=({})", levelId);
}

void AnalyticsManager::EndProgressionEvent(int levelId, bool success, float duration, const Amounts& earned,
                                           const Amounts& spent) {
    for (const auto& provider : _analyticsProviders)
        provider->EndProgressionEvent(levelId, success, duration, earned, spent);
    Log::Message("[AnalyticsManager]=EndProgressionEvent levelId=({}) success=({})", levelId,
                 success ? "True" : "False");
}

// The ids keep the order of the provider list, one for each.
std::vector<std::string> AnalyticsManager::GetIdProviders() const {
    std::vector<std::string> ids;
    ids.reserve(_analyticsProviders.size());
    for (const auto& provider : _analyticsProviders) ids.push_back(provider->GetId());
    return ids;
}

}  // namespace services
