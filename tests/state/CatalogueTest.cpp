/*
 * Checks the offer catalogue and the price settings in two ways. Small JSON texts written here pin
 * down sorting, lookup, price labels and fallbacks, with results that can be worked out by hand.
 * The shipped settings are then loaded and held to rules of the shop, such as rising prices and
 * honest discounts, so that a change to the data is caught as well as a change to the code.
 */
#include "engine/core/Logger.h"
#include "engine/resources/Json.h"
#include "state/offers/OffersController.h"
#include "state/settings/DevelopmentSettings.h"
#include "state/settings/GameSettings.h"

namespace state {
namespace {

using level::TypeBooster;

// Joins the names into one string, so that a single comparison covers both which offers came back
// and in what order.
std::string Names(const OffersController::Offers& offers) {
    std::string names;
    for (const auto& offer : offers) names += offer->GetName();
    return names;
}

// The offers a and c cost the same and are kept apart by others, which makes an unstable sort
// visible. The coin offer x must stay out of every list of packs.
const char* const SmallCatalogue = R"({"offers": [
    {"type": "Pack", "sku": "a", "priceInDollars": 4.99, "products": {"Bomb": 2, "Coin": 50, "Undo": 1}},
    {"type": "Pack", "sku": "b", "priceInDollars": 1.99},
    {"type": "Coins", "sku": "x", "priceInDollars": 0.99},
    {"type": "Pack", "sku": "c", "priceInDollars": 4.99},
    {"type": "Pack", "sku": "d", "priceInDollars": 9.99}]})";

// Equal prices keep their catalogue order in both directions: descending gives "dacb", with a
// still before c, and not the reverse of "bacd".
TEST(OfferCatalogue, SortsStablyAndNeverSuggestsTheLastOffer) {
    const OffersController catalogue(Json::Parse(SmallCatalogue));
    EXPECT_EQ(Names(catalogue.GetOffersSortedByPriceInDollars(TypeOffer::Pack, false)), "bacd");
    EXPECT_EQ(Names(catalogue.GetOffersSortedByPriceInDollars(TypeOffer::Pack, true)), "dacb");
    // The limit itself is excluded, so at 4.99 just b is cheaper. Cheaper offers come dearest
    // first and dearer ones cheapest first, which puts the nearest price in front. The last pack,
    // d, is left out of both lists, so nothing is dearer than 4.99.
    EXPECT_EQ(Names(catalogue.GetCheapOffers(TypeOffer::Pack, 4.99f)), "b");
    EXPECT_EQ(Names(catalogue.GetCheapOffers(TypeOffer::Pack, 50)), "acb");
    EXPECT_EQ(Names(catalogue.GetExpensiveOffers(TypeOffer::Pack, 4.99f)), "");
    EXPECT_EQ(Names(catalogue.GetExpensiveOffers(TypeOffer::Pack, 1)), "bac");
    EXPECT_EQ(Names(catalogue.GetCheapOffers(TypeOffer::Event, 50)), "");
    EXPECT_FALSE(catalogue.GetOfferBySky("A"));
}

TEST(OfferCatalogue, ProductsKeepTheirOrder) {
    const OffersController catalogue(Json::Parse(SmallCatalogue));
    const auto offer = catalogue.GetOfferBySky("a");
    EXPECT_EQ(offer->GetProductByType(TypeProduct::Coin)->GetCount(), 50);
    EXPECT_FALSE(offer->GetProductByType(TypeProduct::Heart));
    EXPECT_THAT(offer->GetProductsExcept({TypeProduct::Coin}),
                testing::ElementsAre(ProductData{TypeProduct::Bomb, 2}, ProductData{TypeProduct::Undo, 1}));
}

// A subscription ends with the object it was made for. Three buttons subscribe, the third is
// destroyed, and Init reaches two. The vector has its full size from the start, so the buttons do
// not move while they are subscribed.
TEST(OfferCatalogue, EveryLiveButtonGetsThePrice) {
    const OffersController catalogue(Json::Parse(SmallCatalogue));
    const auto offer = catalogue.GetOfferBySky("a");
    std::vector<std::string> labels;
    std::vector<Object> buttons(3);
    for (Object& button : buttons)
        offer->OnInitialize.Subscribe(&button, [&] { labels.push_back(offer->PriceLabel()); });
    buttons.pop_back();
    offer->Init("$4.99");
    EXPECT_THAT(labels, testing::ElementsAre("$4.99", "$4.99"));
}

// Counts outside the ladder are held to its ends: -1 costs 50 like the first purchase, and 10
// costs 200 like the third. A price without a ladder falls back to 100.
TEST(PriceLadders, StayOnTheirEndsAndFallBackWhenEmpty) {
    const PriceSettings prices(Json::Parse(R"({"bombPrices": [50, 120, 200]})"));
    for (const auto& [bought, price] : {std::pair{-1, 50}, {0, 50}, {1, 120}, {2, 200}, {10, 200}}) {
        EXPECT_EQ(prices.GetPriceBooster(TypeBooster::Bomb, bought), price);
    }
    EXPECT_EQ(prices.GetPriceBooster(TypeBooster::None, 0), 100);
    EXPECT_EQ(prices.GetPriceAdditionalTime(0), 100);
}

TEST(ShippedSettings, LoadWithoutComplaint) {
    Object listener;
    // Has to be subscribed before the settings are loaded, since each line logged from here on
    // fails the test.
    Logger::OnLine.Subscribe(&listener, [](LogLevel, std::string_view line) { ADD_FAILURE() << line; });
    const GameSettings& settings = GameSettings::Load();
    DevelopmentSettings::Instance();
    EXPECT_EQ(OffersController::Load()->GetOffers().size(), 19u);
    EXPECT_THAT(settings.StartLevelToRepeat, testing::AllOf(testing::Gt(1), testing::Lt(settings.MaxCountLevel)));
}

TEST(ShippedSettings, DearerOffersComeLaterAndGiveMoreCoinsPerDollar) {
    const auto catalogue = OffersController::Load();
    for (const auto type : {TypeOffer::Coins, TypeOffer::Pack, TypeOffer::Event}) {
        float lastPrice = 0, lastRate = 0;
        for (const auto& offer : catalogue->GetOffersByType(type)) {
            if (offer->GetName() == "beginner_pack") continue;
            const float rate = offer->GetProductByType(TypeProduct::Coin)->Count / offer->PriceInDollars();
            // std::exchange hands back the previous offer's value and stores the current one, so
            // each offer is compared with the one before it. Both start at 0 for every type, and
            // equal values fail.
            EXPECT_GT(offer->PriceInDollars(), std::exchange(lastPrice, offer->PriceInDollars())) << offer->Sku();
            EXPECT_GT(rate, std::exchange(lastRate, rate)) << offer->Sku();
        }
    }
}

// A sale must hold exactly the products of its pack and be cheaper by at least the stated share:
// with 0.7 it may cost 30% of the pack's price at most.
TEST(ShippedSettings, SalesKeepThePromiseOfTheirMarkers) {
    const auto catalogue = OffersController::Load();
    const auto find = [&](const std::string& name) { return catalogue->GetOfferBySky("com.durnavel.orvanta_" + name); };
    for (const auto& [sale, pack, discount] : {std::tuple{"sale_1_event", "medium_pack", 0.3},
                                               {"sale_2_event", "big_pack", 0.5},
                                               {"sale_3_event", "huge_pack", 0.7}}) {
        EXPECT_EQ(find(sale)->Products(), find(pack)->Products());
        EXPECT_GE(1 - find(sale)->PriceInDollars() / find(pack)->PriceInDollars(), discount);
    }
}

}  // namespace
}  // namespace state
