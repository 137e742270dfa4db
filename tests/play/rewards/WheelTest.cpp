/*
 * Spins the roulette for free, for coins and for a purchase, and compares the sector under the
 * pointer with what the profile gained. EmptyProfile() comes before a spin and Won() after it,
 * since Won() can tell a prize only from an otherwise empty profile. The remaining tests interrupt
 * a spin, a purchase or an ad, or tap too early, and check that the prize and the close button
 * survive.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "RewardsFixture.h"
#include "dialogs/wheel/RouletteDialog.h"
#include "dialogs/wheel/RouletteRewardItem.h"
#include "engine/resources/Resources.h"
#include "frame/CommonFunctions.h"
#include "frame/EnumHelper.h"
#include "platform/Files.h"
#include "state/settings/GameSettings.h"
#include "support/AssetOverlay.h"

namespace {

using ui::TypeDialog;

class WheelTest : public RewardsFixture {
protected:
    /// What is drawn in a sector: an icon and its label.
    using Prize = std::pair<ui::TypeItem, std::string>;

    // Zero seconds make the free spin available on opening; a large number leaves the coin spin
    // and the ads.
    void Open(double secondsToFreeSpin, int coins = 0) {
        profile.roulette.timeUntilFreeSpin = secondsToFreeSpin;
        profile.countCoins = coins;
        StartAtHome(12);
        TapWhenSettled("RouletteButton");
    }

    // Needs an open roulette dialog, because the result of Find() is dereferenced straight away.
    static dialogs::RouletteDialog& Dialog() {
        return static_cast<dialogs::RouletteDialog&>(*Find(TypeDialog::Roulette));
    }

    /// What the profile has gained since it was emptied.
    static Prize Won() {
        // The first booster with a count above zero is taken as the prize, which holds as long as
        // the others were zeroed before the spin.
        for (const level::TypeBooster type : state::RewardBoosters) {
            const auto item = frame::EnumHelper::ConvertToTypeItem(frame::EnumHelper::ConvertToTypeReward(type));
            if (const int count = User().GetCountBooster(type)) return {item, std::to_string(count)};
        }
        // Rounding makes up for seconds that have already run off: 897 seconds are 14.95 minutes
        // and read as 15. With nothing won this gives unlimited hearts of zero length.
        const int minutes = static_cast<int>(std::lround(User().Data().unlimitedHeartsTime / 60));
        return {ui::TypeItem::UnlimitedHearts, frame::TimeString(minutes * 60, true)};
    }

    static void EmptyProfile() {
        for (const level::TypeBooster type : state::RewardBoosters) User().SetCountBooster(type, 0, true);
        User().SetUnlimitedHeartsTime(0);
    }

    static Prize UnderThePointer() {
        const auto height = [](const auto* item) { return item->GetNode().Position().y; };
        // The prize is the item with the greatest y. Its x must be within 1 of the centre, so a
        // wheel that stops between two sectors fails.
        const auto* top =
            std::ranges::max(Dialog().GetNode().GetAllInChildren<dialogs::RouletteRewardItem>(), {}, height);
        EXPECT_NEAR(top->GetNode().Position().x, 0, 1);
        return {top->RewardItem().GetTypeItem(), top->GetNode().GetInChildren<engine::Text>()->GetText()};
    }

    void AwaitTheEndOfTheSpin() {
        // A spin that never began would satisfy the wait below at once, so the start is checked
        // first.
        ASSERT_TRUE(Dialog().SpinningNow);
        ASSERT_TRUE(WaitUntil([] { return !Dialog().SpinningNow; }));
    }

    void ExpectItCloses() {
        TapWhenSettled("Roulette/Close");
        EXPECT_TRUE(Closes(TypeDialog::Roulette));
    }
};

TEST_F(WheelTest, EveryCoinSpinPaysTheSectorUnderThePointer) {
    constexpr int Spins = 8;
    // The coins cover exactly eight spins, so the balance must end at 0, and 20000 seconds keep
    // the free spin away meanwhile.
    Open(20000, Spins * state::Roulette::GetSpinCost());
    std::set<Prize> prizes;
    for (int spin = 0; spin < Spins; ++spin) {
        EmptyProfile();
        TapWhenSettled("CoinsSpin");
        AwaitTheEndOfTheSpin();
        EXPECT_EQ(Won(), UnderThePointer());
        EXPECT_NEAR(User().GetUnlimitedHeartsTime(), User().Data().unlimitedHeartsTime, 1) << "The counter lags behind";
        prizes.insert(Won());
    }
    // Each spin could match its sector and still land on the same one; at least four different
    // prizes rule that out.
    EXPECT_GT(prizes.size(), 3u);
    EXPECT_EQ(User().GetCountCoins(), 0);

    Wait(1);
    // The point is looked up once so that both taps land on the same spot, even if the first makes
    // the button unreachable. With no coins left they must open a single store and start no spin.
    const engine::Vec2 button = harness::FindControl("CoinsSpin").value().point;
    Tap(button);
    Tap(button);
    WaitForDialog(TypeDialog::Store);
    EXPECT_FALSE(Dialog().SpinningNow);
    EXPECT_THAT(OpenDialogs(), testing::ElementsAre(TypeDialog::Roulette, TypeDialog::Store));
}

TEST_F(WheelTest, TheFreeSpinLeadsToTheGoldWheel) {
    Open(0);
    EmptyProfile();
    TapWhenSettled("FreeSpin");
    EXPECT_FALSE(CanTap("WatchAd"));
    // The wait for the next free spin starts again at one day, 86400 seconds, while the wheel is
    // still turning.
    EXPECT_NEAR(User().Roulette().GetTimeUntilFreeSpin(), 86400, 1);
    // Closing is refused during a spin: the wheel runs to its end and the dialog is not on its way
    // out.
    TapControl("Roulette/Close");
    AwaitTheEndOfTheSpin();
    ASSERT_FALSE(Dialog().WillBeHide);

    // Clears the free spin's prize so that the gold one can be read by itself.
    EmptyProfile();
    TapWhenSettled("GoldSpin/Real");
    support::CancelPurchase(*this);
    EXPECT_FALSE(Dialog().SpinningNow);
    EXPECT_FALSE(CanTap("CoinsSpin"));

    TapWhenSettled("GoldSpin/Real");
    support::ConfirmPurchase(*this);
    AwaitTheEndOfTheSpin();
    EXPECT_EQ(Won(), UnderThePointer());
    // A gold prize is five boosters or a long stretch of hearts. The bound of 1700 seconds, a
    // little over 28 minutes, leaves room for time already run off.
    EXPECT_TRUE(CountBoosters() == 5 || User().GetUnlimitedHeartsTime() > 1700);
    EXPECT_TRUE(WaitUntil([&] { return CanTap("GoldSpin/Real"); }));
    ExpectItCloses();
}

TEST_F(WheelTest, WithoutTheGoldSpinOnSaleTheFreeSpinLeadsBackToTheCoinSpin) {
    constexpr auto Catalogue = "Data/OffersSettings/OffersController.json";
    auto catalogue = nlohmann::json::parse(*platform::ReadFile(*engine::Resources::Locate(Catalogue)));
    auto& offers = catalogue["offers"];
    // erase_if needs the underlying array rather than the json wrapper, hence get_ref; the
    // reference edits `catalogue` in place.
    std::erase_if(offers.get_ref<nlohmann::json::array_t&>(),
                  [](const auto& offer) { return offer["sku"] == dialogs::GoldSpinSku; });
    support::AssetOverlay assets;
    // The altered catalogue has to be written before Open() starts the app.
    assets.Write(Catalogue, catalogue.dump());

    Open(0);
    TapWhenSettled("FreeSpin");
    AwaitTheEndOfTheSpin();
    EXPECT_TRUE(WaitUntil([&] { return CanTap("CoinsSpin"); }));
    EXPECT_FALSE(CanTap("GoldSpin/Real") || CanTap("GoldSpin/Advertising"));
    ExpectItCloses();
}

TEST_F(WheelTest, QuittingMidSpinKeepsThePrize) {
    Open(20000, state::Roulette::GetSpinCost());
    EmptyProfile();
    // What Won() returns for an empty profile, kept for comparison after the restart.
    const Prize nothing = Won();
    TapWhenSettled("CoinsSpin");
    // The app restarts while the wheel turns. Both the price and the prize must have been saved by
    // then, not at the end of the spin.
    Restart();
    EXPECT_EQ(User().GetCountCoins(), 0);
    EXPECT_NE(Won(), nothing);
}

TEST_F(WheelTest, APaidSpinPaysEvenWhenTheDialogHasGone) {
    Open(0);
    TapWhenSettled("FreeSpin");
    TapWhenSettled("GoldSpin/Real");
    // The gold button appears after the free spin has ended, so this removes that spin's prize
    // before the purchase is confirmed.
    EmptyProfile();
    Dialog().Hide();
    ASSERT_TRUE(Closes(TypeDialog::Roulette));
    support::ConfirmPurchase(*this);
    Wait(2);
    EXPECT_TRUE(CountBoosters() == 5 || User().GetUnlimitedHeartsTime() > 1700);
}

TEST_F(WheelTest, AnImpatientTapDoesNotLoseTheCloseButton) {
    Open(0);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("FreeSpin"); }));
    // Taps as soon as the button can be hit, without the settling time of TapWhenSettled(). The
    // spin must remain unused and the dialog must still close.
    TapControl("FreeSpin");
    Wait(0.1f);
    EXPECT_TRUE(User().Roulette().IsHaveFreeSpin());
    ExpectItCloses();
}

TEST_F(WheelTest, NorDoesAnAdThatIsOverAtOnce) {
    // One ad takes two hours off the wait, more than these 3000 seconds, so the spin comes free at
    // once.
    Open(3000);
    state::GameSettings::Instance().SkipAds = true;
    ASSERT_TRUE(WaitUntil([&] { return CanTap("Roulette/WatchAd"); }));
    TapControl("Roulette/WatchAd");
    ExpectItCloses();
}

TEST_F(WheelTest, AdsShortenTheWaitUntilTheSpinIsFree) {
    Open(10000);
    TapWhenSettled("Roulette/WatchAd");
    support::AbortAd(*this);
    // An ad broken off early shortens nothing; the few seconds lost are the clock's.
    EXPECT_GT(User().Roulette().GetTimeUntilFreeSpin(), 9900);

    TapWhenSettled("Roulette/WatchAd");
    support::WatchAd(*this);
    Wait(1);
    Shot("wheel_waiting");
    // 10000 - 7200 = 2800 seconds, which is 46 minutes and 40 seconds. The second ad takes off
    // more than is left, so the free spin appears.
    EXPECT_THAT(TextOf("Roulette/Time"), testing::StartsWith("46m"));
    EXPECT_TRUE(CanTap("CoinsSpin"));

    TapWhenSettled("Roulette/WatchAd");
    support::WatchAd(*this);
    TapWhenSettled("FreeSpin");
    EXPECT_TRUE(Dialog().SpinningNow);
    EXPECT_FALSE(CanTap("CoinsSpin") || CanTap("Roulette/WatchAd"));
}

}  // namespace
