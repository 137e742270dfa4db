/*
 * Wraps one platform banner that is either loading, ready or shown. LoadBanner replaces the
 * platform object and wires its events, ShowBanner turns ready into shown, and the per-frame step
 * handles retries and stored revenue data.
 */
#include "services/ads/YandexBanner.h"

#include "frame/Log.h"
#include "platform/Platform.h"
#include "services/analytics/AppsflyerProvider.h"

namespace services {

YandexBanner::YandexBanner(std::string bannerId, int indexNumber, Vec2 bannerAdSize)
    : _bannerId(std::move(bannerId)), _indexNumber(indexNumber), _bannerAdSize(bannerAdSize) {
    LoadBanner();
}

void YandexBanner::OnUpdate() {
    if (_retry.Tick()) LoadBanner();
    if (!_viewedRawData.empty()) TryParseAdRealRewardedData("BANNER", std::exchange(_viewedRawData, {}), true);
}

void YandexBanner::DropBanner() {
    _banner.reset();
    _bannerAdReady = _bannerShowNow = false;
}

void YandexBanner::LoadBanner() {
    // Comes before the id test, so even a banner without an id ends up cleared.
    DropBanner();
    if (_bannerId.empty()) return;
    // A load asked for from outside replaces a pending retry, which would otherwise throw the new
    // banner away.
    _retry.Stop();
    _banner = platform::Platform::Current().ads->CreateBanner(_bannerId, _bannerAdSize);
    _banner->OnLoaded.Subscribe(this, [this] {
        Log(fmt::format("BannerAdLoaded index number {}", _indexNumber));
        _bannerAdReady = true;
    });
    _banner->OnFailedToLoad.Subscribe(this, [this] {
        Log(fmt::format("BannerAdFailedToLoad index number {}", _indexNumber));
        DropBanner();
        _retry.Start();
    });
    _banner->OnImpression.Subscribe(this, [this](const std::string& data) {
        _viewedRawData = data;
        Log("HandleImpression rawData=" + data);
    });
    // Called after the events are wired, so an early answer is not missed.
    _banner->Load();
    Log("Start load banner");
}

void YandexBanner::ShowBanner() {
    // Ready implies that _banner is set, because DropBanner clears both together.
    if (!_bannerAdReady) return;
    AppsflyerProvider::BannerShow(1, 0, 0, 0);
    _banner->Show();
    _bannerAdReady = false;
    _bannerShowNow = true;
    Log("Start show banner");
}

void YandexBanner::HideBanner() {
    // Readiness goes too, so another load is needed before the next show.
    _bannerAdReady = _bannerShowNow = false;
    // Null after a failed load or without an id.
    if (_banner) _banner->Hide();
}

void YandexBanner::Log(std::string_view message) const {
    frame::Log::Message("<color=green>[YandexAdsNetwork.banner({})]</color>={}", _indexNumber, message);
}

}  // namespace services
