/*
 * Covers what a player can do after losing: continue for coins, restart for a heart, leave, or buy
 * hearts when none is left. Tests set coins and hearts in the profile first, lose through the
 * shared helper and then compare the user's balances with the prices. The close button works in
 * two stages on an ordinary level, first turning the dialog into an offer to restart and then
 * leaving, and many steps here depend on that.
 */
#include "play/level/BoardFixture.h"
#include "state/settings/GameSettings.h"

namespace level {
namespace {

using testing::ElementsAre;

class LoseDialogTest : public BoardFixture {
protected:
    // Also called after a continue or a restart, when the chips may still be on the move, so it
    // waits for them before playing on.
    void Lose() {
        support::WaitForChips(*this);
        support::LoseLevel(*this);
        WaitFor(TypeDialog::Lose);
    }
    /// With no heart left, as far as the dialog that sells them.
    void LoseTheLastHeartAndRestart() {
        // Starting level 8 uses up this heart, so the restart cannot be paid and leads to the
        // offer of hearts. Coins have to be set before the call, since the level starts in here.
        profile.hearts = 1;
        StartLevel(8);
        Lose();
        TapAndWait("Lose/Close");
        TapControl("Lose/Restart");
        WaitFor(TypeDialog::BuyHearts);
    }
    static std::size_t ChipsOnBoard() { return CurrentBoard().ChipObjects.size(); }
};

TEST_F(LoseDialogTest, ContinuingReturnsThreeChipsAndCostsMoreEachTime) {
    const state::PriceSettings& prices = state::GameSettings::Load().PriceSettings;
    const int first = prices.GetPriceRemoveThreeChips(0), second = prices.GetPriceRemoveThreeChips(1);
    // One coin short of two continues: the first leaves second - 1, which is just too little for
    // the next.
    profile.countCoins = first + second - 1;
    StartLevel(8);
    Lose();
    Shot("lose");
    EXPECT_FALSE(CanTap("Lose/Restart"));
    EXPECT_EQ(TextOf("Lose/Warning"), "") << "Nothing more is at stake";
    const std::size_t chips = ChipsOnBoard();
    TapAndWait("Lose/Continue");
    EXPECT_EQ(ChipsOnBoard(), chips + 3);
    EXPECT_EQ(User().GetCountCoins(), second - 1);
    EXPECT_THAT(Sent("attribution", "g_second_chance_action"), ElementsAre(With("action", "second_chance")));

    Lose();
    EXPECT_EQ(TextOf("Continue/Price"), std::to_string(second));
    TapAndWait("Lose/Continue");
    // The store opens on top and the lose dialog stays, so the player can still continue after
    // buying coins.
    EXPECT_TRUE(Find(TypeDialog::Store));
    EXPECT_TRUE(Find(TypeDialog::Lose));
    EXPECT_EQ(User().GetCountCoins(), second - 1);
}

TEST_F(LoseDialogTest, RestartingCostsAHeartAndLeavingNothingMore) {
    StartLevel(8);
    support::WaitForChips(*this);
    const std::size_t chips = ChipsOnBoard();
    Lose();
    TapAndWait("Lose/Close");
    Shot("lose_restart");
    EXPECT_FALSE(CanTap("Lose/Continue"));
    TapAndWait("Lose/Restart");
    support::WaitForChips(*this);
    EXPECT_EQ(ChipsOnBoard(), chips);
    // Both the start and the restart take a heart: five become four and then three.
    EXPECT_EQ(User().GetCountHearts(), 3);
    EXPECT_THAT(Sent("attribution", "g_second_chance_action"), ElementsAre(With("action", "restart")));

    Lose();
    // The first tap turns the dialog to the restart offer and the second follows without a pause,
    // so it has to be ignored. After a wait the third tap counts and leaves the level.
    TapControl("Lose/Close");
    TapAndWait("Lose/Close");
    EXPECT_TRUE(CurrentBoard().IsEnable) << "A double tap must not skip the offer to restart";
    TapAndWait("Lose/Close");
    EXPECT_FALSE(CurrentBoard().IsEnable);
    EXPECT_EQ(User().GetCountHearts(), 3);
}

TEST_F(LoseDialogTest, TheFirstLevelContinuesForFree) {
    // Level 1 has too few pictures to fill the deck, and only the story leads into it.
    StartLevel(2);
    support::TapWithoutMatching(*this, 3);
    // The board still holds level 2 while the user is set to level 1, so the dialog opened next
    // applies the first level's price. The three chips tapped before are the ones that continuing
    // must clear from the deck.
    User().SetLevelId(1, false);
    Dialogs().OpenDialog(TypeDialog::Lose);
    WaitFor(TypeDialog::Lose);
    EXPECT_EQ(TextOf("Continue/Price"), "");
    TapAndWait("Lose/Continue");
    EXPECT_THAT(DeckNames(), testing::IsEmpty());
}

TEST_F(LoseDialogTest, ClosingWinsACoinLevel) {
    StartLevel(16);
    Lose();
    // One tap is enough here, as a coin level has no restart offer in between.
    TapControl("Lose/Close");
    WaitFor(TypeDialog::Win);
    EXPECT_EQ(User().GetCurrentLevelId(), 17);
}

TEST_F(LoseDialogTest, ACharacterListsWhatIsAtStake) {
    StartLevel(8);
    support::WaitForChips(*this);
    // The board reports the loss first, so only a dialog opened before that, as by a tester, lists the heart.
    CurrentBoard().GameProgress.CollectedBattlePassKeyInLevel = 6;
    Dialogs().OpenDialog(TypeDialog::Lose);
    WaitFor(TypeDialog::Lose);
    Shot("lose_warning");
    EXPECT_EQ(TextOf("Lose/Name"), "Duruded");
    EXPECT_EQ(TextOf("Heart/Count"), "x1");
    EXPECT_EQ(TextOf("BattlePasKey/Count"), "x6");
    TapAndWait("Lose/Close");
    // The character belongs to the first stage; the restart offer has no name to show.
    EXPECT_EQ(TextOf("Lose/Name"), "");
}

TEST_F(LoseDialogTest, ThreeHeartsAreSoldForTheLastCoin) {
    // Exactly the price of three hearts, leaving 0 coins. The next test has 1499 and is refused,
    // which fixes the limit from both sides.
    profile.countCoins = 1500;
    LoseTheLastHeartAndRestart();
    Shot("buy_hearts");
    TapAndWait("BuyHearts/BuyThree");
    EXPECT_FALSE(Find(TypeDialog::BuyHearts));
    EXPECT_EQ(User().GetCountCoins(), 0);
    TapAndWait("Lose/Restart");
    support::WaitForChips(*this);
    // Three hearts were bought and the restart took one.
    EXPECT_EQ(User().GetCountHearts(), 2);
}

TEST_F(LoseDialogTest, TooFewCoinsForHeartsOpenTheStore) {
    profile.countCoins = 1499;
    LoseTheLastHeartAndRestart();
    TapAndWait("BuyHearts/BuyThree");
    EXPECT_TRUE(Find(TypeDialog::Store));
    EXPECT_TRUE(Find(TypeDialog::BuyHearts));
    EXPECT_EQ(User().GetCountCoins(), 1499);
    EXPECT_EQ(User().GetCountHearts(), 0);
}

TEST_F(LoseDialogTest, BoughtUnlimitedHeartsMakeTheRestartFree) {
    LoseTheLastHeartAndRestart();
    TapControl("BuyUnlimited/Real");
    support::ConfirmPurchase(*this);
    Wait(1.5f);
    EXPECT_FALSE(Find(TypeDialog::BuyHearts));
    EXPECT_NEAR(User().GetUnlimitedHeartsTime(), 3600, 10);
    // Read after the purchase, so the comparison below isolates the restart, which must take
    // nothing while unlimited time runs.
    const int hearts = User().GetCountHearts();
    TapAndWait("Lose/Restart");
    support::WaitForChips(*this);
    EXPECT_EQ(User().GetCountHearts(), hearts);
}

TEST_F(LoseDialogTest, HeartsThatAreSlowToArriveOutlastTheWaitAndTheirDialog) {
    LoseTheLastHeartAndRestart();
    // The delivery has to be slower than the wait dialog's patience. That lets the player close
    // the hearts dialog with nothing received, and the hearts must then reach the user without it.
    Drive("store slow 25");
    TapControl("BuyUnlimited/Real");
    support::ConfirmPurchase(*this);
    ASSERT_TRUE(WaitUntil([] { return !Find(TypeDialog::Wait); }, 15));
    TapAndWait("BuyHearts/Close");
    EXPECT_FALSE(Find(TypeDialog::BuyHearts));
    EXPECT_EQ(User().GetUnlimitedHeartsTime(), 0);

    EXPECT_TRUE(WaitUntil([] { return User().GetUnlimitedHeartsTime() > 0; }));
    TapAndWait("Lose/Restart");
    support::WaitForChips(*this);
}

}  // namespace
}  // namespace level
