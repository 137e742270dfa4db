/*
 * Follows the season pass from its seeded chain of prizes through unlocking links with keys and
 * taking free or paid prizes to the end of a season, the pause and the next start. The tests take
 * their pass from the fixture, which starts a level 20 user with a fixed season id, so the prizes
 * they compare do not vary between runs. They then act on the pass and read the effect back from
 * it or from the user's own data.
 */
#include "engine/core/Enum.h"
#include "state/ProfileFixture.h"

namespace state {
namespace {

class SeasonPassRecord : public ProfileFixture {
protected:
    // The returned reference points into `user`, so that member has to keep the user alive.
    // Another call replaces the user and leaves earlier references dangling.
    BattlePas& Season(int progress = 0, double timeLeft = 1000) {
        user = Start({.currentLevelId = 20,
                      .battlePas = {.isActive = true,
                                    .sid = 12345,
                                    .remainingActiveTime = timeLeft,
                                    .progress = progress,
                                    .currentChainLink = 1}});
        return user->BattlePas();
    }

    std::unique_ptr<User> user;
};

std::string Describe(ChainLinkData& link) {
    std::string text;
    for (const auto& prize : link.PrizeData()) {
        text += fmt::format("{}:", EnumName(prize->TypePrize()));
        for (const RewardData& reward : prize->RewardsData().Rewards) {
            // A timed reward prints as seconds, such as "600s", and any other as name and count,
            // such as "Bombx1". Each ends in a space, which the expected strings keep.
            text += reward.Time > 0 ? fmt::format("{}s ", reward.Time)
                                    : fmt::format("{}x{} ", EnumName(reward.TypeReward), reward.Count);
        }
    }
    return text;
}

TEST_F(SeasonPassRecord, ASeedAlwaysGivesTheSameChain) {
    EXPECT_EQ(SeededGenerator(0).NextRaw(), 1'559'595'546);
    EXPECT_EQ(SeededGenerator(1).NextRaw(), 534'011'718);
    EXPECT_EQ(SeededGenerator(-42).NextRaw(), 1'434'747'710);

    BattlePas& pass = Season();
    pass.BuildChain();
    const auto chain = pass.GetChain();
    ASSERT_EQ(chain.size(), 30u);
    EXPECT_EQ(Describe(*chain[0]), "Free:Bombx1 Paid:Coinsx5000 ");
    EXPECT_EQ(Describe(*chain[1]), "Free:600s Paid:Boomerangx1 Coinsx200 ");
    EXPECT_EQ(Describe(*chain[2]), "Free:AddSlotx1 Paid:Undox1 600s ");
    EXPECT_EQ(Describe(*chain[3]), "Free:600s Paid:Shufflex1 Coinsx200 ");
    EXPECT_EQ(Describe(*chain[4]), "Free:Undox1 Paid:Shufflex1 600s ");
    EXPECT_THAT(Describe(*chain[19]), testing::MatchesRegex("Free:900s .* Coinsx300 "));
    EXPECT_THAT(Describe(*chain[20]), testing::EndsWith(" 1200s "));
    EXPECT_EQ(Describe(*chain[29]), "Free:Coinsx1000 Undox5 Boomerangx5 Shufflex5 Bombx5 AddSlotx5 3600s ");
    EXPECT_EQ(chain[29]->TypeChainLink(), TypeChainLink::Main);
}

TEST_F(SeasonPassRecord, KeysUnlockLinksButAnExactAmountIsNotPreviewed) {
    // With 200 keys, links 2 to 5 take 140 and the button shows the other 60 towards link 6. That
    // is exactly the price of link 6, so the preview stops at 5, while unlocking reaches 6 with
    // nothing left.
    const struct {
        int progress, previewed;
        std::pair<int, int> button;
        int unlocked, left;
    } cases[] = {
        {0, 1, {2, 0}, 1, 0},    {20, 1, {2, 20}, 2, 0},         {21, 2, {3, 1}, 2, 1},
        {200, 5, {6, 60}, 6, 0}, {2000, 30, {30, 120}, 30, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        BattlePas& pass = Season(c.progress);
        // The preview and the button have to be read first, because unlocking spends the keys they
        // are worked out from.
        EXPECT_EQ(pass.GetMaxChainLinkIdAvailableForUnlock(), c.previewed);
        EXPECT_EQ(pass.GetDataForUpdateButton(), c.button);
        pass.UnlockAvailableChainLink();
        EXPECT_EQ(pass.GetCurrentChainLinkId(), c.unlocked);
        EXPECT_EQ(pass.GetProgress(), c.left);
    }
}

TEST_F(SeasonPassRecord, AfterItsTimeKeysAreStillSpentButNoLongerEarned) {
    BattlePas& pass = Season(70, 0);
    // Links 2 and 3 cost 20 and 30 keys, so the 70 in hand reach link 3 and leave 20. These 500
    // arrive with no time remaining and add nothing.
    pass.IncrementProgress(500);
    pass.UnlockAvailableChainLink();
    EXPECT_EQ(pass.GetCurrentChainLinkId(), 3);
    EXPECT_EQ(pass.GetProgress(), 20);
}

TEST_F(SeasonPassRecord, PrizesAreGrantedOnceAndPaidOnesNeedTheGoldPass) {
    BattlePas& pass = Season();
    const auto prizes = pass.GetChain()[0]->PrizeData();
    EXPECT_EQ(pass.GetAvailablePrizeData(), std::vector{prizes[0]});
    EXPECT_TRUE(pass.ConsumePrize(*prizes[0]));
    pass.OnBuyGoldPas();
    EXPECT_EQ(pass.GetAvailablePrizeData(), std::vector{prizes[1]});
    // The list still holds the free prize taken above, so the call reports false, yet the paid
    // prize in it is granted: one bomb, not two, and 5000 coins.
    EXPECT_FALSE(pass.ConsumePrize(prizes));
    EXPECT_EQ(user->Data().bombCount, 1);
    EXPECT_EQ(user->GetCountCoins(), 5000);
    EXPECT_THAT(user->Data().battlePas.prizesConsumed, testing::ElementsAre("1_1", "1_2"));
}

TEST_F(SeasonPassRecord, TakingEveryPrizeEndsTheSeasonEarly) {
    BattlePas& pass = Season(2000);
    pass.ConsumePrize(pass.GetAvailablePrizeData());
    // The paid prizes are still untaken here, so the season has to stay active.
    pass.CheckNeedRemove();
    EXPECT_TRUE(pass.IsActive());
    pass.OnBuyGoldPas();
    pass.ConsumePrize(pass.GetAvailablePrizeData());
    pass.CheckNeedRemove();
    EXPECT_FALSE(pass.IsActive());
    EXPECT_TRUE(pass.GetAvailablePrizeData().empty());
    // A gold pass raises the maximum number of hearts; that gain goes when the season ends.
    EXPECT_EQ(user->GetMaxCountHearts(), 5);
}

TEST_F(SeasonPassRecord, AnExpiredSeasonWaitsToBeSeenThenPausesForFiveDays) {
    BattlePas& pass = Season(50);
    Play(*user, 1e6);
    EXPECT_TRUE(pass.IsActive());
    pass.CheckNeedRemove();
    // The pause is 432,000 seconds, five days, so this stops one second short and the attempt to
    // start a season must fail.
    Play(*user, 431'999);
    pass.TryEnableActiveState();
    EXPECT_FALSE(pass.IsActive());
    Play(*user, 1);
    pass.TryEnableActiveState();
    EXPECT_EQ(pass.GetRemainingActiveTime(), 1'209'600);
    EXPECT_EQ(pass.GetProgress(), 0);
    EXPECT_EQ(pass.GetAvailablePrizeData().size(), 1u);
}

TEST_F(SeasonPassRecord, AGoldPassPaidForAfterTheSeasonsEndGoesToTheNextSeasonOnly) {
    BattlePas& pass = Season();
    pass.Remove();
    pass.OnBuyGoldPas();
    // The first new season uses up the purchase made during the pause, so the second one starts
    // without gold.
    for (const bool isGold : {true, false}) {
        Play(*user, 432'000);
        pass.TryEnableActiveState();
        ASSERT_TRUE(pass.IsActive());
        EXPECT_EQ(pass.IsGoldPassWasPurchased(), isGold);
        pass.Remove();
    }
}

}  // namespace
}  // namespace state
