#pragma once

#include "platform/local/EventLog.h"
#include "platform/services/Attribution.h"

namespace platform {

/// Writes to the event log under the sinks "attribution" and "ad_revenue".
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(EventLog log) : _log(std::move(log)) {}

    void SendEvent(std::string_view name, const EventParams& params) override {
        _log.Write("attribution", name, params);
    }
    void ReportAdRevenue(float revenue, std::string_view currency) override {
        _log.Write("ad_revenue", "ad_revenue", {{"revenue", revenue}, {"currency", currency}});
    }

private:
    EventLog _log;
};

}  // namespace platform
