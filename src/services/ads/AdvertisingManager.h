#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "services/ads/IAdsNetwork.h"

namespace services {

/// The game's one door to advertising: it shows the ad of the first network that has one.
class AdvertisingManager : public Object {
public:
    /// The networks start loading at once.
    AdvertisingManager();

    void OnUpdate();
    void OnApplicationFocus(bool hasFocus);
    void SetUserConsent(bool value);

    bool IsRewardedAdReady() const { return FirstThat(&IAdsNetwork::IsRewardedAdReady) != nullptr; }
    bool IsInterstitialAdReady() const { return FirstThat(&IAdsNetwork::IsInterstitialAdReady) != nullptr; }
    /// When the ad is over `onClosedAd(watched)` runs, then `onComplete` if it was watched. With no ad ready neither
    /// ever runs, so ask first. Let the root own an `onComplete` that grants something: a dialog may be gone by then.
    void ShowRewardedAd(Callback onComplete, std::string_view placement, Action<bool> onClosedAd = {});
    void ShowInterstitialAd(Callback onComplete, std::string_view placement, Action<bool> onClosedAd = {});

    bool IsBannerAdReady() const { return FirstThat(&IAdsNetwork::IsBannerAdReady) != nullptr; }
    bool IsBannerShownNow() const { return FirstThat(&IAdsNetwork::IsBannerShowNow) != nullptr; }
    /// Now, or as soon as one has loaded.
    void ShowBanner();
    void HideAllBanners();
    void RefreshBanner();
    /// In screen pixels; zero while none is shown.
    Vec2 GetSizeBanner() const;
    float HeightBanner() const { return _heightBanner; }

    /// Null when there is none.
    IAdsNetwork* GetAdsNetworkByType(TypeAdsNetwork type) const;

private:
    using Show = void (IAdsNetwork::*)(Action<bool>);

    IAdsNetwork* FirstThat(bool (IAdsNetwork::*test)() const) const;
    void StartAd(IAdsNetwork& network, Show show, Callback onComplete, std::string_view placement,
                 Action<bool> onClosedAd);
    void TryRewardAfterShownAds(bool needReward);

    std::vector<std::unique_ptr<IAdsNetwork>> _adsNetworks;
    Action<bool> _onClosedAd;
    Callback _onComplete;
    bool _needShowBannerAd = false;
    float _heightBanner = 0;
};

}  // namespace services
