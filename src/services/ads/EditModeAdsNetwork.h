/*
 * Fills the place of an ad network without loading or showing anything: its readiness tests all
 * fail, so a search for a ready network passes over it, and consent, focus and frame steps have no
 * effect.
 */
#pragma once

#include "services/ads/IAdsNetwork.h"

namespace services {

/// A network that never has an ad.
class EditModeAdsNetwork final : public IAdsNetwork {
public:
    void OnUpdate() override {}
    void OnApplicationFocus(bool) override {}

    bool IsInterstitialAdReady() const override { return false; }
    bool IsRewardedAdReady() const override { return false; }
    // Answers inside the call with false, so a direct caller still gets its callback but no
    // reward.
    void ShowInterstitialAd(Action<bool> onClosedAd) override { onClosedAd(false); }
    void ShowRewardedAd(Action<bool> onClosedAd) override { onClosedAd(false); }

    Vec2 GetSizeBanner() const override { return {}; }
    bool IsBannerAdReady() const override { return false; }
    bool IsBannerShowNow() const override { return false; }
    void RefreshBanner() override {}
    void ShowBanner() override {}
    void HideBanners() override {}

    void SetUserConsent(bool) override {}
};

}  // namespace services
