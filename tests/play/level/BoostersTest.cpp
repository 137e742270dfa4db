/*
 * Plays each booster by its button and checks the deck, the board, the stock and the coins
 * afterwards. The tests cover use, refusal, purchase, ads and the first free lesson. The fixture
 * starts with two of each booster, and tests that need a player without them replace the whole
 * profile before the level starts. Use waits until a booster is done, while a bare TapControl
 * leaves it running so that something else can interrupt it.
 */
#include "engine/core/Enum.h"
#include "frame/TextManager.h"
#include "level/boosters/BoosterNames.h"
#include "play/level/BoardFixture.h"
#include "state/settings/GameSettings.h"

namespace level {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class BoostersTest : public BoardFixture {
protected:
    BoostersTest() {
        profile.undoCount = profile.boomerangCount = profile.shuffleCount = profile.bombCount = profile.addSlotCount =
            2;
    }

    // Needs a booster that is owned, since a tap on one that is not opens the offer to buy it. A
    // refusal shows its text, costs nothing and opens no dialog.
    void ExpectRefused(TypeBooster type) {
        const int owned = User().GetCountBooster(type);
        TapControl(EnumName(type));
        Wait(0.5f);
        Shot("refused-" + BoosterKey(type));
        EXPECT_THAT(Texts(), Contains(frame::Tr(TextsOf(type).refusal)));
        EXPECT_EQ(User().GetCountBooster(type), owned);
        EXPECT_EQ(CountDialogs(), 0);
        Wait(1);
    }
};

TEST_F(BoostersTest, UndoTakesBackMovesNewestFirstEvenInFlight) {
    Play(12);
    ExpectRefused(TypeBooster::Undo);
    // TapAs also takes the front one of the free chips, so this is the chip that becomes red_1.
    // Its place is kept to see that the second undo returns it exactly there.
    const ChipInfo& first = *Model().GetChipsInMap(true, true).front();
    const Coordinates place = first.Coordinates;
    TapAs({"red_1", "blue_1"});
    // Tapped with no wait after the moves, so blue_1 can still be on its way to the deck.
    Use("Undo");
    EXPECT_THAT(DeckNames(), ElementsAre("red_1"));
    ExpectBoardInOrder();
    Use("Undo");
    EXPECT_EQ(first.Coordinates, place);
    ExpectBoardInOrder();
    EXPECT_EQ(TextOf("Undo/Label"), "+");
    EXPECT_THAT(Events("attribution"), Contains("booster_used").Times(2));
    EXPECT_THAT(Board().GameProgress.GetDataSpent(), IsEmpty());
}

TEST_F(BoostersTest, UndoDuringTheFlightOfAThirdChipLeavesTheTripleAlone) {
    Play(12);
    // The third red_1 is the newest move but belongs to a finished triple. Undo has to pass over
    // all three and take back blue_1, so the triple still bursts, the deck empties and one chip
    // returns to the board.
    TapAs({"blue_1", "red_1", "red_1", "red_1"});
    ASSERT_EQ(Board().Deck->GetChips(false).size(), 4u);
    const std::size_t onBoard = Board().ChipObjects.size();
    Use("Undo");
    EXPECT_THAT(Board().Deck->GetChips(false), IsEmpty());
    ASSERT_EQ(Board().ChipObjects.size(), onBoard + 1);
    EXPECT_EQ(Board().ChipObjects.back()->Info().ChipName, "blue_1");
}

TEST_F(BoostersTest, BoomerangReturnsTheRightmostThreeForGood) {
    Play(12);
    ExpectRefused(TypeBooster::Boomerang);
    // With four in the deck the first use returns three and leaves the leftmost. The second has
    // only that one to return.
    support::TapWithoutMatching(*this, 4);
    const std::string leftmost = DeckNames().front();
    Use("Boomerang");
    EXPECT_THAT(DeckNames(), ElementsAre(leftmost));
    ExpectBoardInOrder();

    Use("Boomerang");
    EXPECT_THAT(DeckNames(), IsEmpty());
    // Moves that the boomerang returned are no longer there to be undone, so Undo is refused
    // although two are owned.
    ExpectRefused(TypeBooster::Undo);
    ExpectBoardInOrder();
    support::WinLevel(*this);
}

TEST_F(BoostersTest, ShuffleChangesThePicturesAndTheLevelCanStillBeWon) {
    const auto names = [] {
        std::vector<std::string> all;
        for (const auto& chip : Board().ChipObjects) all.push_back(chip->Info().ChipName);
        return all;
    };
    Play(15);
    support::TapWithoutMatching(*this, 3);
    const auto before = names();
    Use("Shuffle");
    EXPECT_NE(names(), before);
    // The order has changed but the same names occur equally often. Any other mix could leave a
    // picture without its triple and the level without an end.
    EXPECT_THAT(names(), testing::UnorderedElementsAreArray(before));
    ExpectBoardInOrder();
    support::WinLevel(*this);
}

TEST_F(BoostersTest, BombsCollectFromDeckAndBoardAndCanWin) {
    profile.bombCount = 99;
    Play(4);
    support::TapWithoutMatching(*this, 2);
    // Taken with two chips already in the deck, which the first bomb collects too. It removes 6 in
    // all and pays 6 coins.
    const std::size_t chips = Model().GetAllChips(true, false).size();
    Use("Bomb");
    EXPECT_THAT(DeckNames(), IsEmpty());
    EXPECT_EQ(Model().GetAllChips(false, false).size(), chips - 6);
    EXPECT_EQ(Board().GameProgress.CollectedCountCoinsInLevel, 6);
    EXPECT_FALSE(Board().GameProgress.CheckIfUndoIsAvailable());
    ExpectBoardInOrder();

    // One bomb for every 6 chips still left. With 18 chips the loop runs at 6 and at 12, so two
    // more bombs finish the level.
    for (std::size_t collected = 6; collected < chips; collected += 6) {
        TapControl("Boosters/Bomb");
        Wait(4);
    }
    WaitForDialog(TypeDialog::Win);
    EXPECT_EQ(User().GetCountCoins(), 30 + static_cast<int>(chips));
}

TEST_F(BoostersTest, TheExtraSlotOpensOnceAndHoldsASeventhChipSafely) {
    Play(15);
    Use("AddSlot");
    ExpectRefused(TypeBooster::AddSlot);
    // Seven chips fill a deck of the usual size and lose the level. With the eighth place open
    // they must not.
    support::TapWithoutMatching(*this, 7);
    Wait(1);
    Shot("extra-slot");
    EXPECT_EQ(CountDialogs(), 0);
}

TEST_F(BoostersTest, ARestartInTheMiddleOfABoosterLeavesTheNewLevelWhole) {
    Play(12);
    for (const TypeBooster type :
         {TypeBooster::Undo, TypeBooster::Boomerang, TypeBooster::Shuffle, TypeBooster::Bomb}) {
        support::TapWithoutMatching(*this, 2);
        TapControl(EnumName(type));
        // Stops the wait while the booster is still at work. The longer wait after the restart
        // gives any late step of it the time to disturb the new board.
        Wait(1.1f);
        Board().OnRestartBoard(false);
        support::WaitForChips(*this);
        Wait(2);
        EXPECT_EQ(Board().ChipObjects.size() % 3, 0u);
        ExpectBoardInOrder();
    }
}

TEST_F(BoostersTest, OneThatIsNotOwnedIsSoldAtARisingPriceAndCountedWhenItLands) {
    profile.bombCount = 0;
    profile.countCoins = 500;
    Play(22);
    TapControl("Boosters/Bomb");
    Wait(2);
    Shot("buy");
    EXPECT_EQ(TextOf("Buy/Price"), "300");
    TapControl("BuyBoosters/Buy");
    Wait(1.6f);
    // The price of 300 is taken from 500 at once, but the button still shows a plus. The count
    // appears only after another 1.5 seconds, when the booster has landed.
    EXPECT_EQ(User().GetCountCoins(), 200);
    EXPECT_EQ(TextOf("Bomb/Label"), "+");
    Wait(1.5f);
    EXPECT_EQ(TextOf("Bomb/Label"), "1");
    Use("Bomb");
    EXPECT_THAT(Board().GameProgress.GetDataSpent(), ElementsAre(Pair("coins", 300), Pair("bomb", 1)));

    TapControl("Boosters/Bomb");
    Wait(2);
    // The price has risen from 300 to 400 and only 200 coins are left, so buying opens the store
    // and takes nothing.
    EXPECT_EQ(TextOf("Buy/Price"), "400");
    TapControl("BuyBoosters/Buy");
    WaitForDialog(TypeDialog::Store);
    EXPECT_EQ(User().GetCountCoins(), 200);
}

TEST_F(BoostersTest, EachIsSoldForItsOwnPriceAndLandsOnItsOwnButton) {
    // Replaces the whole profile, which also drops the two of each booster from the constructor.
    profile = {.countCoins = 5000};
    Play(12);
    for (const TypeBooster type : AllBoosters) {
        SCOPED_TRACE(EnumName(type));
        const std::string name(EnumName(type));
        // Index 0 is the price of a first purchase. It holds in every round, so buying one booster
        // must not raise the price of the next.
        const int coins = User().GetCountCoins(), price = Root().GameSettings().PriceSettings.GetPriceBooster(type, 0);
        TapControl("Boosters/" + name);
        Wait(2);
        EXPECT_THAT(Texts(), Contains(frame::Tr(TextsOf(type).offer)));
        TapControl("BuyBoosters/Buy");
        Wait(3);
        EXPECT_EQ(User().GetCountCoins(), coins - price);
        EXPECT_EQ(TextOf(name + "/Label"), "1");
        EXPECT_THAT(
            Sent("analytics", "virtual_purchase"),
            ElementsAre(Contains(Pair(testing::_, platform::Activity::Value("buy_" + BoosterKey(type) + "_booster")))));
    }
}

TEST_F(BoostersTest, AdsOrAPackFromTheStoreCloseTheOfferWithTheBoosterInHand) {
    profile = {.advertisingReward = {50}};
    Play(12);
    TapControl("Boosters/Shuffle");
    Wait(2);
    TapControl("BuyBoosters/Watch");
    support::WatchAd(*this);
    Wait(4);
    EXPECT_EQ(CountDialogs(), 0);
    EXPECT_EQ(TextOf("Shuffle/Label"), "1");

    TapControl("Boosters/Undo");
    Wait(2);
    TapControl("BuyBoosters/Buy");
    WaitFor(TypeDialog::Store);
    TapControl("DialogLayer/small_pack/Real");
    support::ConfirmPurchase(*this);
    Wait(5);
    EXPECT_EQ(CountDialogs(), 0);
    EXPECT_GT(User().GetCountBooster(TypeBooster::Undo), 0);
    // The test fixes only that the pack holds at least one, so the label is compared with the
    // count itself.
    EXPECT_EQ(TextOf("Undo/Label"), std::to_string(User().GetCountBooster(TypeBooster::Undo)));
}

TEST_F(BoostersTest, EverySecondLevelIntroducesAndTeachesOneForFree) {
    profile = {};
    std::vector<std::string> unseen;
    // Both flags of every booster are handed to StartLevel as unseen, so that its introduction and
    // its lesson are still to come.
    for (const TypeBooster type : AllBoosters) unseen.insert(unseen.end(), {DescriptionFlag(type), FirstUseFlag(type)});
    StartLevel(3, unseen);

    for (const TypeBooster type : AllBoosters) {
        SCOPED_TRACE(EnumName(type));
        ASSERT_TRUE(WaitForDialog(TypeDialog::DescriptionBooster));
        Wait(1);
        Shot("introduction-" + BoosterKey(type));
        EXPECT_THAT(Texts(), Contains(frame::Tr(TextsOf(type).introduction)));
        EXPECT_THAT(Board().ChipObjects, IsEmpty());
        TapControl("DescriptionBooster/Continue");
        // These two need a chip in the deck to act on and would be refused without one.
        if (type == TypeBooster::Undo || type == TypeBooster::Boomerang) support::TapWithoutMatching(*this, 1);

        ASSERT_TRUE(WaitForDialog(TypeDialog::Tutorial));
        Wait(4);
        Shot("tutorial-" + BoosterKey(type));
        Use(EnumName(type));
        // Still two after a use, so the one used in the lesson was free.
        EXPECT_EQ(User().GetCountBooster(type), 2);

        // Two wins lead from one introduction to the next: from level 3 to 5, then to 7.
        // AllBoosters must therefore be in the order in which they are introduced.
        for (int won = 0; won < 2; ++won) {
            support::WinLevel(*this);
            // Or the star would call the player back to the farm.
            User().SetCountStar(0, false);
            TapControl("Win/Continue");
        }
    }
    support::WaitForChips(*this);
    EXPECT_EQ(Board().GameProgress.FreeBooster, TypeBooster::None);
}

}  // namespace
}  // namespace level
