#pragma once

#include "platform/services/EventValue.h"

namespace platform {

/// Marketing analytics: what a player turned out to be worth.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SendEvent(std::string_view name, const EventParams& params) = 0;
    virtual void ReportAdRevenue(float revenue, std::string_view currency) = 0;
};

}  // namespace platform
