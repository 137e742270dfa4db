#pragma once

#include <memory>

#include "platform/services/Ads.h"
#include "services/ads/AdLoading.h"

namespace services {

/// One of the two banners that take turns on screen.
class YandexBanner : public Object {
public:
    /// Starts loading. An empty `bannerId` switches it off.
    YandexBanner(std::string bannerId, int indexNumber, Vec2 bannerAdSize);

    void OnUpdate();
    /// Loaded and hidden.
    bool IsReady() const { return _bannerAdReady; }
    bool IsShown() const { return _bannerShowNow; }

    void LoadBanner();
    void ShowBanner();
    /// It is not ready again until it is loaded anew.
    void HideBanner();

private:
    void DropBanner();
    void Log(std::string_view message) const;

    std::string _bannerId;
    int _indexNumber;
    Vec2 _bannerAdSize;
    std::unique_ptr<platform::BannerAd> _banner;
    bool _bannerAdReady = false;
    bool _bannerShowNow = false;
    RetryTimer _retry;
    std::string _viewedRawData;
};

}  // namespace services
