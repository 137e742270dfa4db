/*
 * Routes each request for an ad to the first network in a sorted list whose readiness test passes.
 * A full-screen show parks the caller's two callbacks here, and the network's single answer comes
 * back through TryRewardAfterShownAds, which runs them. A banner request that finds nothing ready
 * stays pending and is repeated by OnUpdate, so OnUpdate must run every frame.
 */
#include "services/ads/AdvertisingManager.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "services/ads/EditModeAdsNetwork.h"
#include "services/ads/YandexAdsAdsNetwork.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsflyerProvider.h"
#include "state/User.h"

namespace services {

using frame::Log;
using frame::Root;

AdvertisingManager::AdvertisingManager() {
    _adsNetworks.push_back(std::make_unique<EditModeAdsNetwork>());
    _adsNetworks.push_back(std::make_unique<YandexAdsAdsNetwork>());
    // Networks of equal priority keep the order in which they were added. The sort happens once,
    // so changing a Priority later does not reorder the list.
    std::ranges::stable_sort(_adsNetworks, std::greater(), &IAdsNetwork::Priority);
}

void AdvertisingManager::OnUpdate() {
    for (const auto& network : _adsNetworks) network->OnUpdate();
    // Runs after the networks' own step, so a banner that became ready in that step can be shown
    // in the same frame.
    if (_needShowBannerAd) ShowBanner();
}

void AdvertisingManager::OnApplicationFocus(bool hasFocus) {
    for (const auto& network : _adsNetworks) network->OnApplicationFocus(hasFocus);
}

void AdvertisingManager::SetUserConsent(bool value) {
    for (const auto& network : _adsNetworks) network->SetUserConsent(value);
}

void AdvertisingManager::ShowRewardedAd(Callback onComplete, std::string_view placement, Action<bool> onClosedAd) {
    IAdsNetwork* network = FirstThat(&IAdsNetwork::IsRewardedAdReady);
    if (!network) return;
    AppsflyerProvider::VideoShow(1, placement, 0, 0, 0);
    StartAd(*network, &IAdsNetwork::ShowRewardedAd, onComplete, placement, onClosedAd);
}

void AdvertisingManager::ShowInterstitialAd(Callback onComplete, std::string_view placement, Action<bool> onClosedAd) {
    IAdsNetwork* network = FirstThat(&IAdsNetwork::IsInterstitialAdReady);
    if (!network) return;
    AppsflyerProvider::InterstitialShow(1, placement, 0, 0);
    StartAd(*network, &IAdsNetwork::ShowInterstitialAd, onComplete, placement, onClosedAd);
}

void AdvertisingManager::StartAd(IAdsNetwork& network, Show show, Callback onComplete, std::string_view placement,
                                 Action<bool> onClosedAd) {
    // Stored before the show starts, because a network may answer inside the call, as it does when
    // ads are skipped by the game settings.
    _onClosedAd = onClosedAd;
    _onComplete = onComplete;
    (network.*show)({this, &AdvertisingManager::TryRewardAfterShownAds});
    // Reached by rewarded ads as well as interstitials, so either kind refreshes this counter.
    Root().User().RefreshCounterInterstitial();
    if (!placement.empty()) Root().AnalyticsManager().CustomEvent("ads_shown", "placement", placement);
}

void AdvertisingManager::TryRewardAfterShownAds(bool needReward) {
    // Both are taken first, because either may start the next ad.
    const Callback onComplete = std::exchange(_onComplete, {});
    // Taking the callbacks out also keeps a second answer from running them again.
    std::exchange(_onClosedAd, {})(needReward);
    if (needReward) onComplete();
}

void AdvertisingManager::ShowBanner() {
    IAdsNetwork* network = FirstThat(&IAdsNetwork::IsBannerAdReady);
    // True keeps the request alive for OnUpdate; a successful show clears it, so the banner is not
    // asked for again each frame.
    _needShowBannerAd = !network;
    if (!network) return;
    network->ShowBanner();
    _heightBanner = network->GetSizeBanner().y;
}

void AdvertisingManager::HideAllBanners() {
    // Cancels a request that is still waiting; otherwise the next OnUpdate could bring a banner
    // back.
    _needShowBannerAd = false;
    for (const auto& network : _adsNetworks) network->HideBanners();
    _heightBanner = 0;
}

void AdvertisingManager::RefreshBanner() {
    for (const auto& network : _adsNetworks) network->RefreshBanner();
}

Vec2 AdvertisingManager::GetSizeBanner() const {
    if (const IAdsNetwork* network = FirstThat(&IAdsNetwork::IsBannerShowNow)) return network->GetSizeBanner();
    // Asking for the size with no banner on show is reported as an error, so callers test
    // IsBannerShownNow first. HeightBanner can be read without that test.
    Log::Assert("[AdvertisingManager]=Assert!");
    return {};
}

IAdsNetwork* AdvertisingManager::GetAdsNetworkByType(TypeAdsNetwork type) const {
    const auto found = std::ranges::find(_adsNetworks, type, &IAdsNetwork::TypeAdsNetwork);
    if (found != _adsNetworks.end()) return found->get();
    Log::Assert(fmt::format("[AdvertisingManager]=no search {} network", EnumName(type)));
    return nullptr;
}

// Takes a readiness test as a member pointer, so one search serves all ad kinds. The result is
// owned by the list, and null means that no network passed.
IAdsNetwork* AdvertisingManager::FirstThat(bool (IAdsNetwork::*test)() const) const {
    const auto found = std::ranges::find_if(_adsNetworks, test);
    return found == _adsNetworks.end() ? nullptr : found->get();
}

}  // namespace services
