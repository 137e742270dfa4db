#pragma once

#include <memory>

#include "platform/services/Ads.h"
#include "services/ads/AdLoading.h"

namespace services {

/// Keeps one interstitial or one rewarded ad loaded, and sees each show through to its one answer.
/// The ad's events only leave notes here; the game is called back from the network's per-frame step.
class FullScreenSlot : public Object {
public:
    /// Starts loading. An empty `unitId` switches the slot off.
    FullScreenSlot(platform::AdFormat format, std::string unitId);

    bool IsReady() const { return _ad && _isReady; }
    /// A show was started and is not answered yet.
    bool WasStarted() const { return _wasStarted; }
    /// The ad starts in the next step.
    void Show(Action<bool> onClosedAd);
    void OnFocusLost() { _framesWaitedForStart.reset(); }

    // The stages of the per-frame step.
    void UpdateRetry();
    void StartIfAsked();
    void CheckNeedGiveReward();
    /// Gives up on an ad that never took the focus. True while it watches one.
    bool CheckNeedForceSkipAd();
    /// Counts an ad as watched that gave the focus back and never reported its close.
    void ForceReward();
    void RecordRevenue();

private:
    struct Words;

    void Load();
    void OnLoaded(std::shared_ptr<platform::FullScreenAd> ad);
    void OnFailedToLoad(const std::string& message);
    void OnFailedToShow(const std::string& message);

    platform::AdFormat _format;
    const Words& _words;
    std::string _unitId;
    std::shared_ptr<platform::FullScreenAd> _ad;
    RetryTimer _retry;
    Action<bool> _onClosedAd;
    std::optional<int> _framesWaitedForStart;
    std::string _viewedRawData;
    bool _isReady = false;
    bool _needShow = false;
    bool _wasStarted = false;
    bool _wasRewarded = false;
    bool _wasClosed = false;
    bool _wasFailed = false;
};

}  // namespace services
