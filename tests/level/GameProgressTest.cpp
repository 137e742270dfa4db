/*
 * Checks how the events of one level turn into the lists of what was earned and spent.
 */
#include "level/GameProgress.h"

#include <gmock/gmock.h>

namespace level {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(GameProgressTest, ReportsOnlyWhatHappenedWithBoostersInTheOrderOfFirstUse) {
    GameProgress progress;
    // Buying a booster without using it leaves both lists empty, and Undo stays out of the later
    // report too.
    progress.OnBuyBooster(TypeBooster::Undo);
    EXPECT_THAT(progress.GetDataEarned(), IsEmpty());
    EXPECT_THAT(progress.GetDataSpent(), IsEmpty());

    for (const TypeBooster type : {TypeBooster::Bomb, TypeBooster::Shuffle, TypeBooster::Bomb})
        progress.OnUseBooster(type);
    progress.OnBuyReturnThreeChipsInDeck();
    progress.OnSpentCoins(90);
    progress.LevelRewardCountStars = 1;
    progress.CollectedCountCoinsInLevel = 12;
    // Coins lead the list. Bomb was used first and third, so it keeps the first booster place with
    // a count of 2.
    EXPECT_THAT(progress.GetDataSpent(), ElementsAre(Pair("coins", 90), Pair("bomb", 2), Pair("shuffle", 1),
                                                     Pair("return_three_chips_in_deck", 1)));
    EXPECT_THAT(progress.GetDataEarned(), ElementsAre(Pair("collected_coins_in_level", 12), Pair("star", 1)));
}

}  // namespace
}  // namespace level
