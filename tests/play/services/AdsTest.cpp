/*
 * Shows rewarded ads, interstitials and banners and checks the order of callbacks, the reports
 * sent and the focus of the app. Callbacks write a line into `calls`, so one list proves both how
 * often and in which order they came. Reports() hands over the lines since its last read. Drive()
 * changes the supply of ads during a test, and stepping by frames pins down when the two watchdogs
 * step in.
 */
#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "play/services/ServicesFixture.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/YandexAdsAdsNetwork.h"
#include "state/settings/GameSettings.h"

namespace {

using namespace engine;
using namespace testing;

class AdsTest : public support::ServicesFixture {
protected:
    static services::AdvertisingManager& Ads() { return frame::Root().AdvertisingManager(); }

    // Notes the close result in the same list as Noting(), which makes "closed" before "reward"
    // something a test can check.
    engine::Action<bool> NotingClose() {
        return {this, [this](bool isWatched) { calls.push_back(isWatched ? "closed true" : "closed false"); }};
    }
    void ShowRewarded() { Ads().ShowRewardedAd(Noting("reward"), "roulette", NotingClose()); }
};

TEST_F(AdsTest, AWatchedAdRewardsAndReportsItsRevenue) {
    StartQuietly(R"({"currentLevelId": 3, "counterInterstitial": 3})");
    ShowRewarded();
    Wait(1.4f);
    Shot("advert");
    EXPECT_FALSE(Engine::HasFocus());
    // The running ad covers everything else, so its close button is the one control within reach.
    EXPECT_THAT(harness::ReachableControls(), ElementsAre(Field(&harness::Control::path, EndsWith("CloseAd"))));
    support::WatchAd(*this);

    EXPECT_TRUE(Engine::HasFocus());
    // A watched rewarded ad sets the interstitial counter back from 3 to 0.
    EXPECT_EQ(User().GetCounterInterstitial(), 0);
    EXPECT_FLOAT_EQ(User().GetFlagFloat("ad_revenue"), 0.0123f);
    // Gives a late second callback time to show up, and the next ad time to load.
    Wait(3);
    EXPECT_THAT(calls, ElementsAre("closed true", "reward"));
    EXPECT_TRUE(Ads().IsRewardedAdReady());

    // The tail shared by the last two attribution reports.
    const std::string ad =
        R"(ad_format="VIDEO" ad_platform="Yandex" ad_source="Unknown" ad_unit_name="VIDEO" currency="USD" value="0.0123")";
    EXPECT_THAT(
        Reports(),
        ElementsAre(
            R"(attribution video_show count="1" placement="roulette" no_ads_fail="0" no_inet_fail="0" latency="0")",
            R"(analytics ads_shown placement="roulette")", "analytics user_property ad_revenue=0.0123",
            "analytics ad_revenue_usd usd=0.0123", R"(ad_revenue ad_revenue revenue=0.0123 currency="USD")",
            "attribution ad_revenue_paid " + ad + R"( af_revenue="0.0123")", "attribution ad_impression " + ad));
}

TEST_F(AdsTest, ClosingEarlyEarnsNothingEvenAfterSwitchingWindows) {
    StartQuietly();
    Away(1);
    ShowRewarded();
    Wait(0.3f);
    // Leaving and returning changes the focus just as an ad's start and end do, and must not be
    // mistaken for either.
    Away(60);
    Wait(2);
    support::AbortAd(*this);
    Wait(6);
    EXPECT_THAT(calls, ElementsAre("closed false"));
    // Seven lines, as many as for a watched ad: the revenue is reported even though the player
    // earns nothing. A "force_" line would mean that a watchdog stepped in.
    EXPECT_THAT(Reports(), AllOf(SizeIs(7), Not(Contains(HasSubstr("force_")))));
}

TEST_F(AdsTest, AFailedShowIsAnsweredOnceAndNeverRewardedLater) {
    StartQuietly();
    Drive("ads fail");
    ShowRewarded();
    Wait(0.2f);
    EXPECT_THAT(calls, ElementsAre("closed false"));

    // A later change of focus must not revive the failed show and pay a reward for it.
    Away(5);
    Wait(4);
    EXPECT_THAT(calls, ElementsAre("closed false"));
    EXPECT_THAT(Reports(), ElementsAre(StartsWith("attribution video_show"), StartsWith("analytics ads_shown")));
    EXPECT_TRUE(Ads().IsRewardedAdReady());
}

TEST_F(AdsTest, WithoutSupplyNothingHappensUntilARetrySucceeds) {
    StartQuietly();
    Drive("ads none");
    Wait(5);
    ShowRewarded();
    Wait(1);
    // With no ad loaded the request is dropped without a callback, not even "closed false".
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(Reports(), IsEmpty());

    Drive("ads ready");
    // No call asks for the ads again; the manager's own retry has to fetch both kinds within 2.6
    // seconds.
    EXPECT_TRUE(WaitUntil([] { return Ads().IsRewardedAdReady() && Ads().IsInterstitialAdReady(); }, 2.6f));

    ShowRewarded();
    Drive("ads none");
    Wait(1);
    EXPECT_THAT(calls, ElementsAre("closed false")) << "an ad that expires before it starts";
}

TEST_F(AdsTest, AnInterstitialAlwaysCountsAndSkippedAdsShowNothing) {
    StartQuietly();
    Ads().ShowInterstitialAd(Noting("done"), "", NotingClose());
    support::AbortAd(*this);
    // Breaking off an interstitial still counts as watched, unlike a rewarded ad.
    EXPECT_THAT(calls, ElementsAre("closed true", "done"));
    EXPECT_THAT(
        Reports(),
        AllOf(Contains(R"(attribution interstitial_show count="1" placement="" no_ads_fail="0" no_inet_fail="0")"),
              Contains(HasSubstr("INTERSTITIAL")), Not(Contains(HasSubstr("ads_shown")))));

    calls.clear();
    state::GameSettings::Instance().SkipAds = true;
    ShowRewarded();
    // With ads skipped both callbacks have run before ShowRewardedAd() returns, as no frame passes
    // in between.
    EXPECT_THAT(calls, ElementsAre("closed true", "reward"));
    Wait(1);
    EXPECT_FALSE(CanTap("CloseAd"));
}

TEST_F(AdsTest, TheFirstWatchdogGivesUpOnAnAdThatLeavesTheFocusAlone) {
    StartQuietly();
    Engine::SetFocus(false);  // So that the ad's start is no change of focus.
    ShowRewarded();
    // Nothing may happen for 99 frames; the single Step() after them is the hundredth, on which
    // the watchdog gives up.
    Wait(99 * FrameTime);
    EXPECT_THAT(calls, IsEmpty());
    Step();
    EXPECT_THAT(calls, ElementsAre("closed false"));
    EXPECT_THAT(Reports(), Contains("analytics force_skip_ad_reward"));

    Engine::SetFocus(true);
    Wait(0.5f);
    EXPECT_TRUE(Engine::HasFocus());
    EXPECT_FALSE(CanTap("CloseAd"));
}

TEST_F(AdsTest, TheSecondWatchdogRewardsAnAdThatNeverReportsItsClose) {
    StartQuietly();
    ShowRewarded();
    Wait(0.5f);
    // Ends the cover without a close report from the ad. The focus returns, and a hundred frames
    // later the player is rewarded.
    Engine::SetCovered(false);
    Wait(99 * FrameTime);
    EXPECT_THAT(calls, IsEmpty());
    Step();
    EXPECT_THAT(calls, ElementsAre("closed true", "reward"));
    EXPECT_THAT(Reports(), Contains("analytics force_rewarded_ad_reward"));
}

TEST_F(AdsTest, BannersWaitForALoadTakeTurnsAndMakeRoom) {
    StartQuietly();
    const auto countShows = [this] {
        return std::ranges::count_if(
            Reports(), [](const std::string& line) { return line.starts_with("attribution banner_show"); });
    };
    Ads().RefreshBanner();
    Ads().ShowBanner();
    // The banner is still loading here. The wish to show it is kept and fulfilled once the load
    // arrives.
    EXPECT_FALSE(Ads().IsBannerShownNow());
    Wait(1.5f);
    Shot("banner");
    EXPECT_EQ(countShows(), 1);
    // The usable height shrinks by the height of the banner.
    EXPECT_EQ(frame::Root().HeightSafeArea, 1920 - harness::FindNode("AdBanner")->Size().y);

    // The touch lands near the top edge, on the banner, and must not reach the app's own input.
    Down({0, 900});
    EXPECT_FALSE(Input::IsDown());
    Up();

    Wait(37);
    // Still the first banner after about 38 seconds; the next 43 bring two changes.
    EXPECT_EQ(countShows(), 0);
    Wait(43);
    EXPECT_EQ(countShows(), 2);
    EXPECT_FLOAT_EQ(User().GetFlagFloat("ad_revenue"), 0.0012f);

    Ads().HideAllBanners();
    EXPECT_FALSE(Ads().IsBannerAdReady());
    EXPECT_EQ(harness::FindNode("AdBanner"), nullptr);

    Ads().RefreshBanner();
    Ads().ShowBanner();
    // Hides before the load has arrived. Two seconds are enough for it, so a banner then would
    // mean the wish had outlived the hiding.
    Ads().HideAllBanners();
    Wait(2);
    EXPECT_FALSE(Ads().IsBannerShownNow()) << "hiding drops the wish too";
}

TEST_F(AdsTest, TheAdvertsTextsFitInEveryLanguage) {
    using enum platform::SystemLanguage;
    options.screen = {1080, 2340};
    for (const auto language : {English, Russian, French, German}) {
        // Language is a start option, so each round needs a fresh start.
        Quit();
        options.device.language = language;
        StartQuietly();
        Ads().ShowBanner();
        ShowRewarded();
        // The second wait adds to the first, so texts are checked 1 and 5.4 seconds into the ad.
        for (const float seconds : {1.f, 4.4f}) {
            Wait(seconds);
            for (const auto& text : harness::VisibleTexts())
                EXPECT_FALSE(text.path.starts_with("Ad") && text.overflows) << text.text;
        }
        Shot(fmt::format("advert_{}", EnumName(language)));
    }
}

TEST_F(AdsTest, UnitsFollowTheStore) {
    using services::AdUnits, services::TypeStore;
    // FieldsAre compares in the order of declaration, so two swapped units would fail.
    EXPECT_THAT(AdUnits::For(TypeStore::GooglePlay), FieldsAre("R-M-8162039-2", "R-M-8162039-1", "R-M-8162039-3"));
    EXPECT_THAT(AdUnits::For(TypeStore::AppStore), FieldsAre("R-M-2319864-1", "R-M-2319864-2", "R-M-2319864-3"));

    StartQuietly();
    // With Amazon's units a network has nothing ready, even after two seconds of loading time.
    const services::YandexAdsAdsNetwork network(AdUnits::For(TypeStore::Amazon));
    Wait(2);
    EXPECT_FALSE(network.IsRewardedAdReady() || network.IsInterstitialAdReady() || network.IsBannerAdReady());
}

TEST(AdRevenueTest, IsReadWhereverItStandsAndHoweverItIsWritten) {
    // The value may be quoted or bare, follow a space or use an exponent. "nan", a boolean, the
    // similar key "revenue" and a key without a value give no revenue rather than zero.
    const std::pair<std::string_view, std::optional<float>> cases[] = {
        {R"({"a":1,"revenueUSD":"0.0123","b":2})", 0.0123f},
        {R"({"revenueUSD":"0.5","b":2})", 0.5f},
        {R"({"a":1, "revenueUSD": 0.25})", 0.25f},
        {R"({"revenueUSD":"1.2E-05"})", 1.2e-5f},
        {R"({"revenueUSD":"nan"})", std::nullopt},
        {R"({"revenueUSD":true})", std::nullopt},
        {R"({"revenue":"3"})", std::nullopt},
        {"revenueUSD", std::nullopt},
    };
    for (const auto& [data, revenue] : cases) EXPECT_EQ(services::ParseAdRevenue(data), revenue) << data;
}

}  // namespace
