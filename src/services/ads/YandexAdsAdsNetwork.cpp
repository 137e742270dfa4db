/*
 * Drives an interstitial slot, a rewarded slot and two banners from one per-frame step. Shows and
 * ad events only leave requests and flags, which OnUpdate works through in a fixed order. Focus
 * changes steer two waits: losing the focus ends the watch for an ad that never started, and
 * regaining it starts a count towards a close that was never reported. While banners are on, the
 * two copies take turns, the hidden one loading for its next turn.
 */
#include "services/ads/YandexAdsAdsNetwork.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"

namespace services {

using platform::Platform;

namespace {

constexpr float BannerTurnTime = 40;
constexpr int BannerMaxPixels = 200;
constexpr int FramesToReportClose = 100;

// Asks for a banner as wide as the screen and at most 200 pixels high, both converted to dp first.
Vec2 MeasureBanner() {
    const platform::Ads& ads = *Platform::Current().ads;
    const Vec2 size =
        ads.InlineBannerSize(ads.PixelsToDp(static_cast<int>(Screen::Width())), ads.PixelsToDp(BannerMaxPixels));
    LogAds("Start initialization");
    LogAds(fmt::format("Banner size ({}, {})", size.x, size.y));
    return size;
}

}  // namespace

AdUnits AdUnits::For(TypeStore store) {
    const auto units = [](int account, int rewarded, int interstitial, int banner) {
        // Account 123 and slot 2 give "R-M-123-2".
        const auto id = [account](int slot) { return fmt::format("R-M-{}-{}", account, slot); };
        return AdUnits{id(rewarded), id(interstitial), id(banner)};
    };
    const ServiceSettings& settings = ServiceSettings::Instance();
    if (store == TypeStore::GooglePlay) return units(settings.GooglePlayAdAccount, 2, 1, 3);
    // The rewarded and interstitial slots are numbered the other way round from the other store,
    // so the two lines are not interchangeable.
    if (store == TypeStore::AppStore) return units(settings.AppStoreAdAccount, 1, 2, 3);
    // Empty ids make the slots and banners skip loading, so nothing ever becomes ready.
    return {};
}

// Members are built in the order of their declaration, so _realSizeBanner must stay declared
// before _banners, which copy it.
YandexAdsAdsNetwork::YandexAdsAdsNetwork(const AdUnits& units)
    : _realSizeBanner(MeasureBanner()),
      _interstitial(platform::AdFormat::Interstitial, units.interstitialId),
      _rewarded(platform::AdFormat::Rewarded, units.rewardedId),
      _banners{{{units.banerId, 0, _realSizeBanner}, {units.banerId, 1, _realSizeBanner}}} {
    // Before "::" the name means the enum, not the member of the same name that is being assigned.
    TypeAdsNetwork = TypeAdsNetwork::Yandex;
}

void YandexAdsAdsNetwork::OnUpdate() {
    _interstitial.UpdateRetry();
    _rewarded.UpdateRetry();
    for (YandexBanner& banner : _banners) banner.OnUpdate();
    UpdateBanners();

    // Starting comes before answering, so a start that fails is answered in this same step.
    _interstitial.StartIfAsked();
    _rewarded.StartIfAsked();
    _rewarded.CheckNeedGiveReward();
    _interstitial.CheckNeedGiveReward();
    // While a rewarded ad is being watched for its start, the interstitial's count stands still.
    if (!_rewarded.CheckNeedForceSkipAd()) _interstitial.CheckNeedForceSkipAd();
    UpdateUpdatesCntAfterOnFocus();
    _rewarded.RecordRevenue();
    _interstitial.RecordRevenue();
}

void YandexAdsAdsNetwork::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        m_updatesCntAfterOnFocus = 0;
    } else {
        // Frames go on behind an ad, so a count left running would reward it half way through.
        m_updatesCntAfterOnFocus.reset();
        // Losing the focus is taken as a sign that the ad is on screen, so the wait for its start
        // ends.
        _rewarded.OnFocusLost();
        _interstitial.OnFocusLost();
    }
}

void YandexAdsAdsNetwork::UpdateUpdatesCntAfterOnFocus() {
    // The count matters only while a show is unanswered; returning to the game without one must
    // not lead to a reward.
    if (!_rewarded.WasStarted() && !_interstitial.WasStarted()) m_updatesCntAfterOnFocus.reset();
    // Starting from 0, the first 99 updates return here and the hundredth forces the answer,
    // leaving a late close event that long to arrive.
    if (!m_updatesCntAfterOnFocus || ++*m_updatesCntAfterOnFocus < FramesToReportClose) return;
    m_updatesCntAfterOnFocus.reset();
    (_rewarded.WasStarted() ? _rewarded : _interstitial).ForceReward();
}

bool YandexAdsAdsNetwork::IsBannerAdReady() const {
    return std::ranges::any_of(_banners, &YandexBanner::IsReady);
}

bool YandexAdsAdsNetwork::IsBannerShowNow() const {
    return std::ranges::any_of(_banners, &YandexBanner::IsShown);
}

void YandexAdsAdsNetwork::RefreshBanner() {
    for (YandexBanner& banner : _banners) banner.LoadBanner();
}

void YandexAdsAdsNetwork::ShowBanner() {
    const auto ready = std::ranges::find_if(_banners, &YandexBanner::IsReady);
    // A second banner is not put over a shown one, but the turn time below starts afresh either
    // way.
    if (ready != _banners.end() && !IsBannerShowNow()) ready->ShowBanner();
    _leftTimeToUpdateBanners = BannerTurnTime;
    LogAds("Start show banner Ad");
}

void YandexAdsAdsNetwork::HideBanners() {
    for (YandexBanner& banner : _banners) banner.HideBanner();
    // Ends the turns as well, so UpdateBanners does nothing until the next ShowBanner.
    _leftTimeToUpdateBanners.reset();
}

void YandexAdsAdsNetwork::UpdateBanners() {
    if (!_leftTimeToUpdateBanners) return;
    *_leftTimeToUpdateBanners -= Time::Delta();
    if (*_leftTimeToUpdateBanners > 0) return;
    const auto shown = std::ranges::find_if(_banners, &YandexBanner::IsShown);
    const auto next = std::ranges::find_if(_banners, &YandexBanner::IsReady);
    // The time stays at or below zero, so the swap is tried again each frame until the other
    // banner has loaded. Until then the old one stays up.
    if (shown == _banners.end() || next == _banners.end()) return;
    // Both were looked up before this change. A shown banner is not ready, so they are two
    // different ones.
    shown->HideBanner();
    shown->LoadBanner();
    next->ShowBanner();
    _leftTimeToUpdateBanners = BannerTurnTime;
}

void YandexAdsAdsNetwork::SetUserConsent(bool value) {
    Platform::Current().ads->SetUserConsent(value);
    LogAds(fmt::format("consent status={}", value ? "True" : "False"));
}

}  // namespace services
