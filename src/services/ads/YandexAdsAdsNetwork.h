#pragma once

#include <array>

#include "services/ads/FullScreenSlot.h"
#include "services/ads/IAdsNetwork.h"
#include "services/ads/YandexBanner.h"
#include "services/cloud/StoreController.h"

namespace services {

/// All empty for a store without ads.
struct AdUnits {
    static AdUnits For(TypeStore store);

    std::string rewardedId, interstitialId, banerId;
};

/// The network over the platform's ads: an interstitial, a rewarded ad and two banners, all kept loaded.
class YandexAdsAdsNetwork final : public IAdsNetwork {
public:
    explicit YandexAdsAdsNetwork(const AdUnits& units = AdUnits::For(StoreController::GetCurrentTypeStore()));

    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;

    bool IsInterstitialAdReady() const override { return _interstitial.IsReady(); }
    bool IsRewardedAdReady() const override { return _rewarded.IsReady(); }
    void ShowInterstitialAd(Action<bool> onClosedAd) override { _interstitial.Show(onClosedAd); }
    void ShowRewardedAd(Action<bool> onClosedAd) override { _rewarded.Show(onClosedAd); }

    Vec2 GetSizeBanner() const override { return _realSizeBanner; }
    bool IsBannerAdReady() const override;
    bool IsBannerShowNow() const override;
    void RefreshBanner() override;
    void ShowBanner() override;
    void HideBanners() override;

    void SetUserConsent(bool value) override;

private:
    void UpdateBanners();
    void UpdateUpdatesCntAfterOnFocus();

    Vec2 _realSizeBanner;
    FullScreenSlot _interstitial, _rewarded;
    std::array<YandexBanner, 2> _banners;
    /// Set while the banners take turns.
    std::optional<float> _leftTimeToUpdateBanners;
    /// Set from the return of the focus until the wait for a missing close is over.
    std::optional<int> m_updatesCntAfterOnFocus;
};

}  // namespace services
