#pragma once

#include "frame/Vocabulary.h"

namespace services {

enum class TypeAdsNetwork { None, EditMode, Yandex };

/// One source of ads. A show is asked for only right after its readiness test has passed.
class IAdsNetwork : public Object {
public:
    virtual void OnUpdate() = 0;
    virtual void OnApplicationFocus(bool hasFocus) = 0;

    virtual bool IsInterstitialAdReady() const = 0;
    virtual bool IsRewardedAdReady() const = 0;
    /// Both call `onClosedAd` once, with true when the ad counts as watched.
    virtual void ShowInterstitialAd(Action<bool> onClosedAd) = 0;
    virtual void ShowRewardedAd(Action<bool> onClosedAd) = 0;

    virtual Vec2 GetSizeBanner() const = 0;
    /// Loaded and hidden.
    virtual bool IsBannerAdReady() const = 0;
    virtual bool IsBannerShowNow() const = 0;
    virtual void RefreshBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanners() = 0;

    virtual void SetUserConsent(bool value) = 0;

    services::TypeAdsNetwork TypeAdsNetwork = services::TypeAdsNetwork::None;
    /// Higher is asked first.
    int Priority = 0;
};

}  // namespace services
