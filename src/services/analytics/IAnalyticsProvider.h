/*
 * Defines what a product analytics backend must offer, along with short names for the platform's
 * event types. AnalyticsManager owns the implementations through this interface and calls them all
 * alike, so a new backend has to implement each method.
 */
#pragma once

#include "frame/Vocabulary.h"
#include "platform/services/EventValue.h"

namespace services {

using platform::Amounts;
using platform::EventParams;
using platform::EventValue;

enum class TypeProviders { None, DevToDev };

class IAnalyticsProvider {
public:
    // Must stay virtual, since the manager destroys providers through pointers to this type.
    virtual ~IAnalyticsProvider() = default;

    virtual void SetUserLevel(int linearLevel) = 0;
    virtual void SetCustomProperty(std::string_view propertyName, const EventValue& value) = 0;
    virtual void RealPayment(float inAppPrice, std::string_view inAppName, std::string_view isoCode,
                             std::string_view transactionId) = 0;
    virtual void InAppPurchase(std::string_view purchaseName, int cost) = 0;
    // `parameters` has no default here; the manager's own method supplies the empty list.
    virtual void CustomEvent(std::string_view eventName, const EventParams& parameters) = 0;
    virtual void SkipTutorials() = 0;
    virtual void SetTutorialStep(int numberStep) = 0;
    virtual void StartProgressionEvent(int levelId) = 0;
    virtual void EndProgressionEvent(int levelId, bool success, float duration, const Amounts& earned,
                                     const Amounts& spent) = 0;
    virtual std::string GetId() const = 0;
};

}  // namespace services
