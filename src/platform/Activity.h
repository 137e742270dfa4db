#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Callback.h"

namespace platform {

/// Something the game sent, played or opened.
struct Activity {
    using Value = std::variant<std::string, std::int64_t, double, bool>;
    using Params = std::map<std::string, Value>;

    /// Where it went: "sound", "music", "haptics", "url", "clipboard", "analytics"...
    std::string sink;
    std::string name;
    Params params;
};

/// Every outlet of the platform raises this, so that tools and tests can watch them all in one place.
inline engine::Event<const Activity&> OnActivity;

}  // namespace platform
