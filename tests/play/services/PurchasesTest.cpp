/*
 * Buys products through the demo store and follows a purchase from the tap on its sheet to the
 * goods granted, the saved profile, the callbacks and the reports. Buy() starts a purchase whose
 * outcome is noted in `calls`; the test then confirms, cancels or waits, and reads the results
 * from the running game and from prefs.json. Expected amounts are taken from the offers, so the
 * tests hold when a pack's contents change. Purchases take game time, so the waits decide which
 * stage a check sees.
 */
#include "play/services/ServicesFixture.h"
#include "services/ads/AdvertisingManager.h"
#include "services/purchases/AdvertisingPurchaser.h"
#include "services/purchases/AdvertisingPurchaserHelper.h"
#include "services/purchases/PurchasesManager.h"
#include "state/offers/OffersController.h"

namespace {

using namespace testing;
using frame::Root;
using ui::TypeDialog;

const std::string Coins = "com.durnavel.orvanta_coins_1";
const std::string Pack = "com.durnavel.orvanta_champion_pack";

class PurchasesTest : public support::ServicesFixture {
protected:
    void Buy(const std::string& sku) {
        Root().PurchasesManager().BuyProduct(sku, Noting("complete"), Noting("failed"));
    }

    static int CountIn(const std::string& sku, state::TypeProduct type) {
        const auto product = Root().OffersController().GetOfferBySky(sku)->GetProductByType(type);
        // A kind that the offer does not contain counts as 0, which lets one test compare every
        // booster without knowing what is in the pack.
        return product ? product->Count : 0;
    }
    state::ProfileData SavedProfile() const {
        // The profile is stored as JSON text inside the JSON of the preferences, hence the two
        // parses. Reading the file shows what was saved, not what is merely in memory.
        return *state::ProfileData::Parse(nlohmann::json::parse(FileText("prefs.json"))["profile"].get<std::string>());
    }
};

TEST_F(PurchasesTest, ABoughtPackIsReportedGrantedAndSavedAtOnce) {
    using enum state::TypeProduct;
    // Difficulty 3 makes the fall to 1 after the purchase visible; the banner is shown for the
    // same reason, as it must be gone afterwards.
    StartQuietly(R"({"currentLevelId": 8, "gameDifficulty": 3})");
    Root().AdvertisingManager().ShowBanner();
    Wait(0.2f);
    Reports();

    Buy(Pack);
    Wait(0.6f);
    Shot("store_sheet");
    EXPECT_THAT(Texts(), IsSupersetOf({"This is a demo store.\nNo money is charged.", "Champion’s Prize", "$99.99"}));
    TapControl("ConfirmPurchase");
    // Waits no longer than the callback, so the saved profile read next shows that the purchase
    // was on disk by the time it was called complete.
    ASSERT_TRUE(WaitUntil([this] { return !calls.empty(); }));

    EXPECT_THAT(calls, ElementsAre("complete"));
    const state::ProfileData saved = SavedProfile();
    EXPECT_EQ(saved.countCoins, CountIn(Pack, Coin));
    // The time is already running down, so a second may be missing.
    EXPECT_NEAR(saved.unlimitedHeartsTime, CountIn(Pack, UnlimitedHearts), 1);
    EXPECT_EQ(
        std::tuple(saved.undoCount, saved.shuffleCount, saved.boomerangCount, saved.bombCount, saved.addSlotCount),
        std::tuple(CountIn(Pack, Undo), CountIn(Pack, Shuffle), CountIn(Pack, Boomerang), CountIn(Pack, Bomb),
                   CountIn(Pack, AddSlot)));
    EXPECT_THAT(saved.latestPurchases, ElementsAre(Pack));
    EXPECT_EQ(saved.gameDifficulty, 1);
    EXPECT_FALSE(IsOpen(TypeDialog::Wait));
    EXPECT_FALSE(Root().AdvertisingManager().IsBannerShownNow());
    // The transaction id is not known beforehand, so that report is matched by a pattern. The
    // coins come last, with the balance after the grant.
    EXPECT_THAT(Reports(),
                ElementsAre(R"(attribution af_purchase af_currency="USD" af_content_id=")" + Pack +
                                R"(" af_revenue="99.99" af_quantity="1")",
                            MatchesRegex(R"(analytics real_payment transaction_id=".+" price=99.99 product=")" + Pack +
                                         R"(" currency="USD")"),
                            fmt::format("analytics user_property count_coins={}", saved.countCoins)));
}

TEST_F(PurchasesTest, ACancelledPurchaseChangesNothing) {
    StartQuietly();
    Buy(Coins);
    support::CancelPurchase(*this);
    EXPECT_THAT(calls, ElementsAre("failed"));
    EXPECT_THAT(Reports(), IsEmpty());
    // The starting profile has no coins, so even a small grant would show.
    EXPECT_EQ(User().GetCountCoins(), 0);
    EXPECT_FALSE(User().IsPayer() || IsOpen(TypeDialog::Wait));
}

TEST_F(PurchasesTest, ASlowPurchaseHoldsOthersOffAndOutlivesItsCaller) {
    StartQuietly();
    Drive("store slow 20");
    auto caller = std::make_unique<engine::Object>();
    // The callback is tied to its caller and must not run once that is gone, although the goods
    // must still be granted.
    Root().PurchasesManager().BuyProduct(Coins, {caller.get(), [] { ADD_FAILURE(); }});
    support::ConfirmPurchase(*this);
    caller.reset();
    Wait(10);
    // The first purchase is still pending, so this one is ignored: neither of its callbacks runs
    // and the pack is never granted.
    Buy(Pack);
    EXPECT_TRUE(IsOpen(TypeDialog::Wait));
    EXPECT_THAT(Reports(), IsEmpty());

    // Together with the 10 before it this makes 21, just past the 20 that the store was told to
    // take.
    Wait(11);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(SavedProfile().latestPurchases, ElementsAre(Coins));
    EXPECT_EQ(User().GetCountCoins(), CountIn(Coins, state::TypeProduct::Coin));
    EXPECT_THAT(Reports(), SizeIs(3));
    EXPECT_FALSE(IsOpen(TypeDialog::Wait));
}

TEST_F(PurchasesTest, AStoreThatIsDownSaysSoAndDeliversItsPricesOnceItIsUp) {
    options.store.isDown = true;
    StartQuietly();
    // Kept across the store's recovery to show that an offer handed out earlier receives its price
    // later.
    const auto offer = Root().OffersController().GetOfferBySky(Coins);
    EXPECT_FALSE(offer->IsInitialized());
    Buy(Coins);
    Buy(Coins);
    EXPECT_THAT(calls, ElementsAre("failed")) << "at once, and the second tap comes too soon";
    Wait(1.5f);
    EXPECT_THAT(TextOf("Message"), HasSubstr("store can’t be reached"));

    Drive("store ready");
    Step();
    EXPECT_EQ(offer->PriceLabel(), "$0.99");
}

TEST_F(PurchasesTest, PayingWithAdsTakesEnoughWatchedOnes) {
    using Helper = services::AdvertisingPurchaserHelper;
    StartQuietly();
    services::AdvertisingPurchaser purchaser(Root().PurchasesManager());
    ASSERT_EQ(Helper::GetPriceInAdViews(Coins), 2);

    // Two full views are needed: the first raises the count to 1, the aborted ad leaves it there,
    // and the second completes the purchase and sets the count back to 0.
    for (const auto& [answer, views] :
         {std::pair(&support::WatchAd, 1), {support::AbortAd, 1}, {support::WatchAd, 0}}) {
        EXPECT_FALSE(User().IsPayer());
        purchaser.BuyProduct(Coins);
        answer(*this);
        EXPECT_EQ(Helper::GetCurrentCountOfAdViews(Coins), views);
        Wait(1);
    }
    EXPECT_TRUE(User().IsPayer());
    // Attribution hears of a purchase paid with ads, but analytics must not count it as real
    // money.
    EXPECT_THAT(Reports(), AllOf(Contains(HasSubstr("af_purchase")), Not(Contains(HasSubstr("real_payment")))));
}

}  // namespace
