#pragma once

#include <string>

#include "frame/Vocabulary.h"

namespace services {

/// Addresses, accounts and keys of the outside services, from Data/ServiceSettings.json.
struct ServiceSettings {
    /// Loaded on first use.
    static ServiceSettings& Instance();

    /// Both with their scheme and without a closing slash.
    std::string ServerHost, WebSite;
    /// Of the Android app store, likewise.
    std::string AndroidStoreAddress;
    /// An e-mail address.
    std::string SupportAddress;
    /// When empty, the configuration is read from the data folder.
    std::string RemoteConfigAddress;
    int GooglePlayAdAccount = 0;
    int AppStoreAdAccount = 0;
    /// Never to be logged.
    std::string AnalyticsApplicationKey, AnalyticsSecretKey;
};

}  // namespace services
