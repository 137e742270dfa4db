/*
 * Fills one shared settings object from a JSON file on the first call to Instance and returns that
 * same object afterwards.
 */
#include "services/ServiceSettings.h"

#include "engine/resources/Json.h"

namespace services {

namespace {

ServiceSettings Read() {
    const Json json = Json::Load("Data/ServiceSettings.json");
    ServiceSettings settings;
    json["serverHost"].Read(settings.ServerHost);
    json["webSite"].Read(settings.WebSite);
    json["androidStoreAddress"].Read(settings.AndroidStoreAddress);
    json["supportAddress"].Read(settings.SupportAddress);
    json["remoteConfigAddress"].Read(settings.RemoteConfigAddress);
    json["googlePlayAdAccount"].Read(settings.GooglePlayAdAccount);
    json["appStoreAdAccount"].Read(settings.AppStoreAdAccount);
    json["analyticsApplicationKey"].Read(settings.AnalyticsApplicationKey);
    json["analyticsSecretKey"].Read(settings.AnalyticsSecretKey);
    // Has to stay after the last Read, since it concerns the keys that nobody has read. A key
    // added to the file needs its own Read above.
    json.RejectUnreadKeys();
    return settings;
}

}  // namespace

ServiceSettings& ServiceSettings::Instance() {
    static ServiceSettings settings = Read();
    return settings;
}

}  // namespace services
