#include "platform/services/EventValue.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace platform {

// By way of text, so that 4.99 is not reported as 4.989999771118164.
EventValue::EventValue(float number) : value(engine::ParseNumber<double>(fmt::format("{}", number)).value_or(0)) {}

}  // namespace platform
