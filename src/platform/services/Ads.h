#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded };

/// A loaded ad, good for one show. Its events never come inside a call; dropping it ends them.
class FullScreenAd : public engine::Object {
public:
    virtual void Show() = 0;

    engine::Event<> OnShown, OnClicked, OnDismissed;
    engine::Event<const std::string&> OnFailedToShow;
    /// With the network's data on the impression, as JSON.
    engine::Event<const std::string&> OnImpression;
    /// With the reward's type and amount.
    engine::Event<const std::string&, int> OnRewarded;
};

/// A strip at the top centre of the screen. It starts out hidden.
class BannerAd : public engine::Object {
public:
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    engine::Event<> OnLoaded, OnFailedToLoad;
    engine::Event<const std::string&> OnImpression;
};

/// The advertising service.
class Ads {
public:
    virtual ~Ads() = default;

    /// Answers later. `onFailed` may also follow `onLoaded`, when the ad expires unseen.
    virtual void Load(AdFormat format, const std::string& unitId,
                      engine::Action<std::shared_ptr<FullScreenAd>> onLoaded,
                      engine::Action<const std::string&> onFailed) = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, engine::Vec2 size) = 0;
    /// From density-independent pixels to the screen pixels that such a banner covers.
    virtual engine::Vec2 InlineBannerSize(int width, int maxHeight) const = 0;
    virtual int PixelsToDp(int pixels) const = 0;
    virtual void SetUserConsent(bool hasConsented) = 0;
};

}  // namespace platform
