#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"

namespace platform {

/// Settings that can change without a new version of the game.
class RemoteConfig {
public:
    /// JSON texts by key.
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfig() = default;

    /// Answers in a later frame, or not at all when nothing readable can be fetched. `address` may be empty.
    virtual void Fetch(const std::string& address, engine::Action<const Values&> onFetched) = 0;
};

}  // namespace platform
