#pragma once

#include <string>
#include <vector>

#include "frame/Vocabulary.h"
#include "platform/services/RemoteConfig.h"

namespace devtools {

struct CheaterUser {
    /// Only a label for those who edit the list.
    std::string name;
    /// A device id.
    std::string key;
};

struct CheaterData {
    std::vector<CheaterUser> cheaters;
};

/// The list of testers' devices. It is empty until the remote configuration has arrived.
class RemoteSettings : public Object {
public:
    RemoteSettings() { Init(); }

    /// Starts a fetch.
    void Init();
    void ApplyRemoteConfig(const platform::RemoteConfig::Values& response);
    /// An unreadable text leaves the list as it is.
    void ParseCheaters(std::string_view json);

    bool CheckIsCheater(std::string_view key) const;

private:
    CheaterData _cheaterData;
};

}  // namespace devtools
