/*
 * Fetches the remote configuration and keeps the device list found under its `cheaters` value,
 * against which a device key is then checked. The answer comes back through a callback, and a
 * response without that value leaves the list alone.
 */
#include "devtools/RemoteSettings.h"

#include <algorithm>

#include "engine/resources/Json.h"
#include "frame/Log.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"

namespace devtools {

void RemoteSettings::Init() {
    platform::Platform::Current().remoteConfig->Fetch(services::ServiceSettings::Instance().RemoteConfigAddress,
                                                      {this, &RemoteSettings::ApplyRemoteConfig});
}

void RemoteSettings::ApplyRemoteConfig(const platform::RemoteConfig::Values& response) {
    if (const auto found = response.find("cheaters"); found != response.end()) ParseCheaters(found->second);
}

void RemoteSettings::ParseCheaters(std::string_view json) {
    const Json list = Json::Parse(json);
    CheaterData data;
    for (const Json& entry : list["cheaters"].Items())
        data.cheaters.push_back({entry["name"].Text(), entry["key"].Text()});
    if (!list.IsObject() || list.HasErrors())
        return frame::Log::Warning("[RemoteSettings] The tester list is malformed");
    // Reached only after the whole text has passed the check, so a malformed list cannot replace
    // part of the current one.
    _cheaterData = std::move(data);
}

bool RemoteSettings::CheckIsCheater(std::string_view key) const {
    return std::ranges::count(_cheaterData.cheaters, key, &CheaterUser::key) > 0;
}

}  // namespace devtools
