/*
 * Carries one full-screen ad through loading, showing and answering. The ad's events set flags and
 * store impression data, and the stages called once per frame act on them: retry, start, answer,
 * then the check for an ad that never started. An answer for a closed ad also begins the next
 * load, so the slot refills itself.
 */
#include "services/ads/FullScreenSlot.h"

#include <fmt/core.h>

#include "frame/MainController.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsManager.h"
#include "state/settings/GameSettings.h"

namespace services {

using frame::Root;
using platform::AdFormat;

/// What a format is called in the log and in reports.
struct FullScreenSlot::Words {
    // Returns a static entry, so the reference that a slot keeps stays valid.
    static const Words& Of(AdFormat format) {
        static constexpr Words Rewarded{"rewarded", "reward", "RewardedAd", "VIDEO"};
        static constexpr Words Interstitial{"interstitial", "interstitial", "Interstitial", "INTERSTITIAL"};
        return format == AdFormat::Rewarded ? Rewarded : Interstitial;
    }

    std::string_view name, shortName, handler, revenueFormat;
};

namespace {

// Counted in updates, not seconds, so the real wait depends on the frame rate.
constexpr int FramesToStart = 100;

}  // namespace

FullScreenSlot::FullScreenSlot(AdFormat format, std::string unitId)
    : _format(format), _words(Words::Of(format)), _unitId(std::move(unitId)) {
    Load();
}

void FullScreenSlot::Load() {
    if (_unitId.empty()) return;
    _ad.reset();
    // Leaves _wasStarted and _wasFailed alone, because a load that follows a failed show must not
    // wipe out the answer still owed.
    _isReady = _wasRewarded = _wasClosed = false;
    _framesWaitedForStart.reset();
    _retry.Stop();
    platform::Platform::Current().ads->Load(_format, _unitId, {this, &FullScreenSlot::OnLoaded},
                                            {this, &FullScreenSlot::OnFailedToLoad});
    LogAds(fmt::format("Start load {} Ad", _words.name));
}

void FullScreenSlot::OnLoaded(std::shared_ptr<platform::FullScreenAd> ad) {
    _ad = std::move(ad);
    _ad->OnClicked.Subscribe([] { LogAds("HandleAdClicked"); });
    _ad->OnFailedToShow.Subscribe(this, &FullScreenSlot::OnFailedToShow);
    _ad->OnShown.Subscribe(this, [this] {
        LogAds(fmt::format("Handle{}Shown", _words.handler));
        _wasRewarded = _isReady = false;
    });
    _ad->OnImpression.Subscribe(this, [this](const std::string& data) {
        // Kept for RecordRevenue, so the user's record is not touched from inside the ad's event.
        _viewedRawData = data;
        LogAds("HandleImpression rawData=" + data);
    });
    _ad->OnRewarded.Subscribe(this, [this](const std::string& type, int amount) {
        LogAds(fmt::format("HandleRewarded type={} amount={}", type, amount));
        _wasRewarded = true;
    });
    _ad->OnDismissed.Subscribe(this, [this] {
        LogAds(fmt::format("Handle{}Dismissed", _words.handler));
        // Only noted here; CheckNeedGiveReward answers and reloads in the next step.
        _wasClosed = true;
    });
    _isReady = true;
    LogAds(fmt::format("Handle{}Loaded", _words.handler));
}

void FullScreenSlot::OnFailedToLoad(const std::string& message) {
    LogAds(fmt::format("Handle{}FailedToLoad message={}", _words.handler, message));
    _ad.reset();
    _retry.Start();
}

void FullScreenSlot::OnFailedToShow(const std::string& message) {
    LogAds(fmt::format("Handle{}FailedToShow message={}", _words.handler, message));
    // Makes the next CheckNeedGiveReward answer false, although Load already begins a fresh ad.
    _wasFailed = true;
    Load();
}

void FullScreenSlot::Show(Action<bool> onClosedAd) {
    // Answers true inside the call, without needing a loaded ad.
    if (state::GameSettings::Instance().SkipAds) return onClosedAd(true);
    if (!IsReady()) return;
    _onClosedAd = onClosedAd;
    _needShow = true;
}

void FullScreenSlot::UpdateRetry() {
    if (_retry.Tick()) Load();
}

void FullScreenSlot::StartIfAsked() {
    // Taking the flag makes one request start at most one show.
    if (!std::exchange(_needShow, false)) return;
    // The ad may have stopped being ready since Show was called. The failure is answered with
    // false by CheckNeedGiveReward later in the same step.
    if (!IsReady()) {
        _wasFailed = true;
        return;
    }
    _wasStarted = true;
    _isReady = _wasRewarded = _wasClosed = false;
    _framesWaitedForStart = 0;
    _ad->Show();
    LogAds(fmt::format("Start show {} Ad", _words.shortName));
}

void FullScreenSlot::CheckNeedGiveReward() {
    if (!_wasClosed && !_wasFailed) return;
    // Worked out before Load clears the flags. A closed interstitial counts as watched, a closed
    // rewarded ad only if its reward was reported, and a failed show does not count.
    const bool isWatched = _wasClosed && (_wasRewarded || _format == AdFormat::Interstitial);
    _wasStarted = _wasFailed = false;
    // Before the answer, so that nothing its handler does can leave the slot empty.
    if (_wasClosed) Load();
    std::exchange(_onClosedAd, {})(isWatched);
}

bool FullScreenSlot::CheckNeedForceSkipAd() {
    if (!_framesWaitedForStart) return false;
    // The count starts at 0 in StartIfAsked and is raised in that same step, so the hundredth
    // check gives up unless losing the focus has ended the watch.
    if (++*_framesWaitedForStart < FramesToStart) return true;
    LogAds(fmt::format("force skip ad {}", _words.shortName));
    Root().AnalyticsManager().CustomEvent(fmt::format("force_skip_ad_{}", _words.shortName));
    // Treated as a close: an interstitial then answers true, a rewarded ad without a reported
    // reward answers false. The reload inside the answer also ends this watch.
    _wasClosed = true;
    CheckNeedGiveReward();
    return true;
}

void FullScreenSlot::ForceReward() {
    Root().AnalyticsManager().CustomEvent(fmt::format("force_{}_ad_reward", _words.name));
    LogAds(fmt::format("Try force give {} ad reward", _words.name));
    // With both flags set, the answer is true for either format.
    _wasClosed = _wasRewarded = true;
    CheckNeedGiveReward();
}

void FullScreenSlot::RecordRevenue() {
    if (_viewedRawData.empty()) return;
    // Emptying the stored text keeps one impression from being recorded in every later frame.
    TryParseAdRealRewardedData(_words.revenueFormat, std::exchange(_viewedRawData, {}), true);
}

}  // namespace services
