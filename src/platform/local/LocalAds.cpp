/*
 * Plays the part of an ad network with timers and prefabs. A load answers after LoadTime with an
 * advert or a failure; showing that advert waits for StartTime, opens an AdvertSheet and passes
 * the sheet's events on as its own. The supply is consulted at each of these steps, so changing it
 * affects ads that are already loaded or about to start.
 */
#include "platform/local/LocalAds.h"

#include <fmt/core.h>

#include "engine/animation/Tween.h"
#include "engine/scene/Prefab.h"
#include "platform/Activity.h"
#include "platform/Platform.h"
#include "platform/local/AdvertSheet.h"

namespace platform {

using namespace engine;

namespace {

constexpr float LoadTime = 0.5f;
constexpr float StartTime = 0.05f;

// At 160 dpi one unit is one pixel, at 320 dpi two.
float PixelsPerDp() {
    return Platform::Current().device.dpi / 160;
}

// Doubled braces are fmt's way to write single ones. The unit id goes in unescaped, so it must
// hold no quotes or backslashes.
std::string ImpressionData(std::string_view unitId, std::string_view revenue) {
    return fmt::format(R"({{"currency":"USD","revenueUSD":"{}","adUnitId":"{}"}})", revenue, unitId);
}

void Report(std::string name, const std::string& unitId) {
    OnActivity({"ads", std::move(name), {{"unit", unitId}}});
}

class LocalAdvert final : public FullScreenAd {
public:
    LocalAdvert(const LocalAds& ads, AdFormat format, std::string unitId)
        : _ads(ads), _format(format), _unitId(std::move(unitId)) {}
    // An advert dropped while it plays takes its sheet along; the sheet finishes its fade after
    // this object is gone.
    ~LocalAdvert() override {
        MarkDead();
        if (_sheet) _sheet->Dismiss();
    }

    void Show() override {
        // The advert counts as used at once, before the delay, so a repeated call does nothing and
        // a supply that runs dry meanwhile no longer makes it expire.
        if (!std::exchange(_isUsed, true)) DelayedCall(this, StartTime, &LocalAdvert::Start).Unscaled();
    }
    bool IsUsed() const { return _isUsed; }

private:
    void Start() {
        // Any supply but Ready leaves the sheet empty, and the show ends in OnFailedToShow.
        if (_ads.Supply() == AdSupply::Ready) _sheet = Prefab("Prefabs/System/Advert").Instantiate<AdvertSheet>();
        if (!_sheet) return OnFailedToShow("The ad could not be played");

        const bool isRewarded = _format == AdFormat::Rewarded;
        _sheet->OnDismissed.Subscribe(this, [this] { OnDismissed(); });
        if (isRewarded) _sheet->OnWatched.Subscribe(this, [this] { OnRewarded("reward", 1); });
        _sheet->Play(_format);
        Report(isRewarded ? "rewarded" : "interstitial", _unitId);
        OnShown();
        OnImpression(ImpressionData(_unitId, isRewarded ? "0.0123" : "0.0075"));
    }

    const LocalAds& _ads;
    AdFormat _format;
    std::string _unitId;
    Ref<AdvertSheet> _sheet;
    bool _isUsed = false;
};

class LocalBanner final : public BannerAd {
public:
    LocalBanner(const LocalAds& ads, std::string unitId, Vec2 size)
        : _ads(ads), _unitId(std::move(unitId)), _size(size) {}
    ~LocalBanner() override { Hide(); }

    void Load() override {
        DelayedCall(this, LoadTime, [this] {
            // Fail still loads here, as it does for full-screen ads.
            _ads.Supply() == AdSupply::None ? OnFailedToLoad() : OnLoaded();
        }).Unscaled();
    }

    void Show() override {
        if (!_strip) _strip = Prefab("Prefabs/System/Banner").Instantiate();
        if (!_strip) return;
        _strip->KeepAcrossScenes();
        _strip->SetSizeDelta(_size);
        Report("banner", _unitId);
        DelayedCall(this, StartTime, [this] { OnImpression(ImpressionData(_unitId, "0.0004")); }).Unscaled();
    }

    void Hide() override {
        // The member is emptied first, so a second Hide, or the destructor after one, finds
        // nothing to destroy.
        if (const Ref<Node> strip = std::exchange(_strip, {})) strip->DestroyNow();
    }

private:
    const LocalAds& _ads;
    std::string _unitId;
    Vec2 _size;
    Ref<Node> _strip;
};

}  // namespace

void LocalAds::Load(AdFormat format, const std::string& unitId, Action<std::shared_ptr<FullScreenAd>> onLoaded,
                    Action<const std::string&> onFailed) {
    DelayedCall(this, LoadTime, [=, this] {
        if (_supply == AdSupply::None) return onFailed("No ad is available");
        const auto advert = std::make_shared<LocalAdvert>(*this, format, unitId);
        // Holds a plain pointer and is tied to the advert. A shared pointer in here would let the
        // event keep the advert alive after its user has dropped it.
        _onRunDry.Subscribe(advert.get(), [loaded = advert.get(), onFailed] {
            if (!loaded->IsUsed()) onFailed("The ad has expired");
        });
        onLoaded(advert);
    }).Unscaled();
}

std::unique_ptr<BannerAd> LocalAds::CreateBanner(const std::string& unitId, Vec2 size) {
    return std::make_unique<LocalBanner>(*this, unitId, size);
}

Vec2 LocalAds::InlineBannerSize(int width, int maxHeight) const {
    constexpr int StripHeight = 50;
    // For a width of 320 and a maximum height of 90 at 320 dpi, the strip is 320 by 50 units, or
    // 640 by 100 pixels.
    return Vec2(width, std::min(maxHeight, StripHeight)) * PixelsPerDp();
}

int LocalAds::PixelsToDp(int pixels) const {
    // The fraction is cut off: 101 pixels at 320 dpi are 50 units.
    return static_cast<int>(static_cast<float>(pixels) / PixelsPerDp());
}

void LocalAds::SetUserConsent(bool hasConsented) {
    OnActivity({"ads", "consent", {{"value", hasConsented}}});
}

void LocalAds::SetSupply(AdSupply supply) {
    _supply = supply;
    // Fail does not expire loaded ads; they find out when they are shown.
    if (supply == AdSupply::None) _onRunDry();
}

}  // namespace platform
