/*
 * Plays through buying in the running game: controls are tapped, the purchase sheet is answered,
 * and then the open dialogs, the texts and the player's counters are compared with what the
 * purchase should leave. The helpers of the fixture bring the game to a shop by different roads:
 * out of hearts, out of a booster in a level, or through a timed offer. They fill in the profile
 * before the game is started, because the start takes its state from there. Waits stand between
 * the steps since cards and rewards move for a while before a result can be read.
 */
#include "mainboard/store/OfferItem.h"
#include "mainboard/store/StoreScreen.h"
#include "play/mainboard/HomeFixture.h"
#include "support/Services.h"

namespace {

using namespace engine;
using level::TypeBooster;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::TypeDialog;

// The order counts, because whole vectors are compared: packs first, then coins. The store screen
// shows this list at once, the dialog after More was tapped.
const std::vector<std::string> EveryOffer = {"small_pack", "medium_pack",   "big_pack", "huge_pack",
                                             "mega_pack",  "champion_pack", "coins_1",  "coins_2",
                                             "coins_3",    "coins_4",       "coins_5",  "coins_6"};

class StoreTest : public support::HomeFixture {
protected:
    // Reads the names from the card components under the owner, so the result follows the order of
    // the nodes and shows repeated cards as well.
    static std::vector<std::string> CardsIn(const Component* owner) {
        std::vector<std::string> names;
        for (const auto* card : owner->GetNode().GetAllInChildren<mainboard::OfferItem>())
            names.push_back(card->OfferSettings->GetName());
        return names;
    }
    static std::vector<std::string> DialogCards() { return CardsIn(Find(TypeDialog::Store)); }

    // The card is the beginning of a control path, so a caller can pass "DialogLayer/coins_1" to
    // mean the card in the dialog.
    void Buy(const std::string& card) {
        TapControl(card + "/Real");
        support::ConfirmPurchase(*this);
    }
    // With no hearts left a tap on the heart counter offers to buy some, and without the coins for
    // them BuyThree leads on to the store.
    void OpenStoreForHearts() {
        profile.hearts = 0;
        profile.timeToRegenerateHeart = 900;
        StartAtHome(12);
        TapControl("Top/Hearts");
        WaitForDialog(TypeDialog::BuyHearts);
        Wait(1);
        TapControl("BuyThree");
        WaitForDialog(TypeDialog::Store);
    }
    void OpenStoreForABomb() {
        StartLevel(30);
        support::WaitForChips(*this);
        TapControl("Boosters/Bomb");
        WaitForDialog(TypeDialog::BuyBoosters);
        Wait(1);
        TapControl("BuyBoosters/Buy");
        WaitForDialog(TypeDialog::Store);
        Wait(2);
    }
    // The offer has to be in the profile before the game starts. With time left its dialog is
    // opened by the Sale button; with 0 seconds it must appear without a tap.
    void OpenOffer(double secondsLeft) {
        auto& offer = profile.eventOffers.eventOffers.emplace_back();
        offer.sku = state::EventOffers::sale_3_sku;
        offer.nameOffer = "Grand Fair";
        offer.remainingActiveTime = secondsLeft;
        offer.wasTheFirstShow = true;
        StartAtHome(12);
        if (secondsLeft > 0) TapControl("Sale");
        WaitForDialog(TypeDialog::EventOffer);
        Wait(1);
    }
};

TEST_F(StoreTest, TheScreenSellsWhatItsCardsShow) {
    StartAtHome(12);
    GoTo("Store");
    EXPECT_EQ(CardsIn(Screens().StoreScreen.Get()), EveryOffer);
    EXPECT_EQ(TextOf("medium_pack/CoinsCount"), "5.500");
    EXPECT_EQ(TextOf("medium_pack/UnlimitedHearts/Count"), "1h");
    EXPECT_EQ(TextOf("medium_pack/Bomb/Count"), "x1");

    // A cancelled sheet must leave the coins at 0 and the card ready for a second try, which then
    // pays out the 5500 coins shown as "5.500".
    TapControl("medium_pack/Real");
    support::CancelPurchase(*this);
    EXPECT_EQ(User().GetCountCoins(), 0);

    Wait(1);
    Buy("medium_pack");
    Wait(2);
    EXPECT_EQ(User().GetCountBooster(TypeBooster::Bomb), 1);
    EXPECT_EQ(User().GetCountCoins(), 5500);
    EXPECT_EQ(harness::FindNode("medium_pack/First")->Children().size(), 1u) << "the rising copy stayed";
}

// A subscription lasts for one purchase. The count goes to 1, stays at 1 for the second purchase,
// and reaches 2 after subscribing again. Leaving for Home drops the waiting subscription, so the
// last purchase still reads 2.
TEST_F(StoreTest, AWaitingCallerHearsOfTheNextPurchaseOnlyUnlessThePlayerLeaves) {
    StartAtHome(12);
    GoTo("Store");
    int calls = 0;
    const auto listen = [&] { Screens().StoreScreen->OnBuyProductComplete.Subscribe(this, [&calls] { ++calls; }); };
    const auto buy = [&] {
        Buy("small_pack");
        Wait(1);
        return calls;
    };

    listen();
    EXPECT_EQ(buy(), 1);
    EXPECT_EQ(buy(), 1);
    listen();
    EXPECT_EQ(buy(), 2);

    listen();
    GoTo("Home");
    GoTo("Store");
    EXPECT_EQ(buy(), 2);
}

// Two packs and two coin offers are shown, one below and one above the last price. After coins_3
// these are coins_2 and coins_4. After coins_1 no pack is cheaper, so small_pack fills both
// places.
TEST_F(StoreTest, TheDialogSuggestsOffersAroundTheLastPricePaid) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {"small_pack", "medium_pack", "coins_1", "coins_2"}},
        {"coins_3", {"medium_pack", "big_pack", "coins_2", "coins_4"}},
        {"coins_1", {"small_pack", "small_pack", "coins_1", "coins_2"}},
        {"champion_pack", {"mega_pack", "champion_pack", "coins_5", "coins_6"}},
    };
    StartAtHome(12);
    for (const auto& [lastBought, cards] : cases) {
        // Purchases pile up in the profile from case to case and the latest decides, so the case
        // without a purchase has to come first.
        if (!lastBought.empty()) User().SavePurchase("com.durnavel.orvanta_" + lastBought);
        Dialogs().OpenStoreDialog(nullptr);
        EXPECT_EQ(DialogCards(), cards) << "after " << lastBought;
        Close(TypeDialog::Store);
    }
}

TEST_F(StoreTest, MoreListsEverythingOnce) {
    OpenStoreForHearts();
    Wait(2);
    // The point is taken once, because the button is switched off after use. The second tap lands
    // on the same spot and must not add the cards again.
    const Vec2 more = harness::FindControl("More").value().point;
    Tap(more);
    Tap(more);
    Wait(3);
    EXPECT_EQ(DialogCards(), EveryOffer);
    EXPECT_FALSE(harness::FindNode("Store/Cards/More")->IsActive());
    Close(TypeDialog::Store, "Store/Close");
    EXPECT_THAT(OpenDialogs(), ElementsAre(TypeDialog::BuyHearts));
}

// Opens the dialog at 16 moments from 0.1 to 2.35 s, with and without turning the page, and raises
// the card's event directly. Each time all dialogs must be gone within 5 s, whatever the cards
// were doing.
TEST_F(StoreTest, APurchaseWhileTheCardsSlideStillClosesTheDialog) {
    StartAtHome(12);
    for (const bool turnPage : {false, true}) {
        for (float moment = 0.1f; moment < 2.4f; moment += 0.15f) {
            Dialogs().OpenStoreDialog(nullptr);
            if (turnPage) TapControl("More");
            Wait(moment);
            // No sheet is answered as quickly as this, but a slow store's answer can come at any time.
            harness::FindNode("DialogLayer/small_pack")->Get<mainboard::OfferItem>()->OnBuyProductComplete.RaiseOnce();
            ASSERT_TRUE(WaitUntil([] { return OpenDialogs().empty(); }, 5)) << moment << " s, more: " << turnPage;
            Step();
        }
    }
}

TEST_F(StoreTest, CoinsLeaveTheBoosterDialogOpenAndAPackClosesIt) {
    OpenStoreForABomb();
    Buy("DialogLayer/coins_1");
    Wait(3);
    EXPECT_THAT(OpenDialogs(), ElementsAre(TypeDialog::BuyBoosters));

    // The coins just bought would pay for the booster, so they are taken away to make Buy lead to
    // the store once more.
    User().SetCountCoins(0, true);
    TapControl("BuyBoosters/Buy");
    Wait(2);
    Buy("DialogLayer/small_pack");
    Wait(4);
    EXPECT_THAT(OpenDialogs(), IsEmpty());
}

// 7000 seconds are 1 h 56 min 40 s, and the label leaves out the seconds.
TEST_F(StoreTest, ATimedOfferOutlivesItsDialogAndIsSoldOnce) {
    OpenOffer(7000);
    EXPECT_EQ(TextOf("Panel/Header"), "Grand Fair");
    EXPECT_EQ(TextOf("Discount"), "-70%");
    EXPECT_EQ(TextOf("Panel/Time"), "1h56m");
    Close(TypeDialog::EventOffer);

    Wait(1);
    TapControl("Sale");
    Wait(1);
    // Remembered for a tap after the sale, when the button can no longer be looked up reliably.
    // That late tap must not open another sheet, and the 26000 coins show that one purchase was
    // paid out.
    const Vec2 buy = harness::FindControl("Offer/Real").value().point;
    Buy("Offer");
    EXPECT_THAT(User().EventOffers().GetEventOffers(), IsEmpty());
    Wait(0.6f);
    Tap(buy);
    Wait(2);
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_FALSE(CanTap("ConfirmPurchase"));
    EXPECT_FALSE(CanTap("Sale"));
    EXPECT_EQ(User().GetCountCoins(), 26000);
}

// The waiting dialog gives up before the store answers, so the offer can be closed and opened
// again in between. The player becoming a payer marks the arrival of the answer, which must then
// remove the offer and close the newer dialog.
TEST_F(StoreTest, ASlowStoresAnswerEndsTheOfferEvenInADialogOpenedSince) {
    OpenOffer(7000);
    Drive("store slow 22");
    Buy("Offer");
    ASSERT_TRUE(WaitUntil([] { return !IsOpen(TypeDialog::Wait); }));
    Close(TypeDialog::EventOffer);
    Wait(1);
    TapControl("Sale");
    WaitForDialog(TypeDialog::EventOffer);

    ASSERT_TRUE(WaitUntil([] { return User().IsPayer(); }));
    Wait(2);
    EXPECT_THAT(User().EventOffers().GetEventOffers(), IsEmpty());
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_EQ(User().GetCountCoins(), 26000);
}

// An offer whose time ran out is still in the profile at the start. It is shown once without a
// clock, and closing the dialog removes it.
TEST_F(StoreTest, AnExpiredOfferMakesItsLastCallAndGoes) {
    OpenOffer(0);
    EXPECT_EQ(TextOf("Panel/Header"), "Last chance!");
    EXPECT_EQ(TextOf("Panel/Time"), "");
    Close(TypeDialog::EventOffer);
    EXPECT_THAT(User().EventOffers().GetEventOffers(), IsEmpty());
}

}  // namespace
