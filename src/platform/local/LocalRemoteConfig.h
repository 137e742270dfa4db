#pragma once

#include <filesystem>

#include "platform/services/RemoteConfig.h"

namespace platform {

/// Reads one JSON object from the address it is given, or else from a file. A member may be JSON or a text of JSON.
class LocalRemoteConfig final : public RemoteConfig, public engine::Object {
public:
    explicit LocalRemoteConfig(std::filesystem::path file) : _file(std::move(file)) {}

    void Fetch(const std::string& address, engine::Action<const Values&> onFetched) override;

private:
    std::filesystem::path _file;
};

}  // namespace platform
