#pragma once

#include <vector>

#include "platform/services/Ads.h"

namespace platform {

/// How the local ads behave: as they should, with nothing to offer, or loading well and failing to show.
enum class AdSupply { Ready, None, Fail };

/// Advertises the game itself, in the manner of a real network: ads take a moment to load and report their revenue.
class LocalAds final : public Ads, public engine::Object {
public:
    void Load(AdFormat format, const std::string& unitId, engine::Action<std::shared_ptr<FullScreenAd>> onLoaded,
              engine::Action<const std::string&> onFailed) override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, engine::Vec2 size) override;
    engine::Vec2 InlineBannerSize(int width, int maxHeight) const override;
    int PixelsToDp(int pixels) const override;
    void SetUserConsent(bool hasConsented) override;

    AdSupply Supply() const { return _supply; }
    /// `None` also makes the ads that are already loaded expire.
    void SetSupply(AdSupply supply);

private:
    AdSupply _supply = AdSupply::Ready;
    engine::Event<> _onRunDry;
};

}  // namespace platform
