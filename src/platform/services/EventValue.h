#pragma once

#include <string_view>
#include <vector>

#include "platform/Activity.h"

namespace platform {

/// A value that can be reported: a whole number, a fraction, a switch or a text.
struct EventValue {
    EventValue(int number) : value(std::int64_t{number}) {}
    EventValue(float number);
    EventValue(bool flag) : value(flag) {}
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(std::string_view text) : value(std::string(text)) {}
    EventValue(const char* text) : value(std::string(text)) {}

    Activity::Value value;
};

/// In the order in which they are reported.
using EventParams = std::vector<std::pair<std::string, EventValue>>;
/// Counts by name.
using Amounts = std::vector<std::pair<std::string, int>>;

}  // namespace platform
