/*
 * Reads the game's settings and keeps them in one optional object. `Instance` loads them when
 * nothing is there yet, and `Load` reads them again at any time.
 */
#include "state/settings/GameSettings.h"

#include "engine/resources/Json.h"

namespace state {

namespace {

GameSettings Read() {
    const Json json = Json::Load("Data/GameSettings.json");
    GameSettings settings;
    json["baseGameWidth"].Read(settings.BaseGameWidth);
    json["baseGameHeight"].Read(settings.BaseGameHeight);
    json["maxCountLevel"].Read(settings.MaxCountLevel);
    json["maxCountFarm"].Read(settings.MaxCountFarm);
    json["startLevelToRepeat"].Read(settings.StartLevelToRepeat);
    json["enableNotifications"].Read(settings.EnableNotifications);
    json["countCoinsRewardForLevel"].Read(settings.CountCoinsRewardForLevel);
    json["countCoinsRewardForAds"].Read(settings.CountCoinsRewardForAds);
    json["runInBackground"].Read(settings.RunInBackground);
    json["enableLogHttpClient"].Read(settings.EnableLogHttpClient);
    json["enableAdvertisingPurchaserInEditor"].Read(settings.EnableAdvertisingPurchaserInEditor);
    json["enableAdvertisingBanner"].Read(settings.EnableAdvertisingBanner);
    json["advertisingInWinDialogAfterLevel"].Read(settings.AdvertisingInWinDialogAfterLevel);
    json["advertisingBannerAfterLevel"].Read(settings.AdvertisingBannerAfterLevel);
    json["showInterstitialAfterLevel"].Read(settings.ShowInterstitialAfterLevel);
    json["viewFrequencyInterstitial"].Read(settings.ViewFrequencyInterstitial);
    // The prices are in a file of their own, and this key holds its path. Without a path
    // `PriceSettings` keeps its default state.
    if (std::string path; json["priceSettings"].Read(path)) settings.PriceSettings = PriceSettings(Json::Load(path));
    json.RejectUnreadKeys();
    return settings;
}

// Empty until the first load, which is how `Instance` knows that it must read the file.
std::optional<GameSettings> instance;

}  // namespace

GameSettings& GameSettings::Load() {
    // Assigning to a filled optional reuses its object, so references handed out earlier stay
    // valid and see the new values. Fields that the file does not set, such as `SkipAds`, go back
    // to their defaults.
    return *(instance = Read());
}

GameSettings& GameSettings::Instance() {
    return instance ? *instance : Load();
}

}  // namespace state
