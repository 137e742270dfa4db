/*
 * Implements the analytics interface on top of an event log that it holds by value.
 */
#pragma once

#include "platform/local/EventLog.h"
#include "platform/services/Analytics.h"

namespace platform {

/// Writes to the event log under the sink "analytics". Nothing leaves the device, so the keys go unused.
class LocalAnalytics final : public Analytics {
public:
    // A log is just a path and a limit, and opens its file anew for each event, so several
    // services can be given copies of the same one.
    explicit LocalAnalytics(EventLog log) : _log(std::move(log)) {}

    void Start(std::string_view applicationKey, std::string_view secretKey) override;
    // This is the id of the device, so it can be asked for before Start.
    std::string UserId() const override;
    void SetLevel(int level) override;
    void SetUserData(std::string_view name, const EventValue& value) override;
    void RealPayment(std::string_view transactionId, float price, std::string_view product,
                     std::string_view currency) override;
    void VirtualPurchase(std::string_view id, std::string_view type, int amount, int price,
                         std::string_view currency) override;
    // The other reporting calls end here too, so a change to it affects them all.
    void CustomEvent(std::string_view name, const EventParams& params) override;
    void TutorialStep(int step) override;
    void StartProgression(std::string_view location) override;
    void EndProgression(std::string_view location, const Progression& result) override;

private:
    EventLog _log;
};

}  // namespace platform
