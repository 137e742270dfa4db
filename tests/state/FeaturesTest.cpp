/*
 * Checks the features around the levels: rewards, chests, the wheel, the money box and timed
 * offers. Each test builds a profile, moves its time on by hand and reads the counters, so hours
 * of play pass without waiting. How the time is passed matters: time played, time away and time
 * reported with other arguments to UpdateTime do not move the same counters.
 */
#include "state/ProfileFixture.h"

namespace state {
namespace {

using level::TypeBooster;
using ProfileFeatures = ProfileFixture;

TEST_F(ProfileFeatures, EachOpensAtItsLevel) {
    const std::pair<int, bool (*)(User&)> features[] = {
        {3, [](User& user) { return user.AdvertisingReward().IsAvailable(); }},
        {4, [](User& user) { return user.EventOffers().IsAvailable(); }},
        {10, [](User& user) { return user.Roulette().IsAvailable(); }},
        {20, [](User& user) { return user.BattlePas().IsAvailable(); }},
        {25, [](User& user) { return user.MoneyBox().IsAvailable(); }},
    };
    // Each feature is asked one level below its own and exactly on it, which pins the comparison
    // down to the single level.
    for (const auto& [level, isAvailable] : features) {
        User before({.currentLevelId = level - 1}), at({.currentLevelId = level});
        EXPECT_FALSE(isAvailable(before)) << level;
        EXPECT_TRUE(isAvailable(at)) << level;
    }
}

// Passing false adds the rewards without announcing the coins. Hearts go from 5 to 7, the bomb is
// locked and adds nothing, and a booster of type None is skipped. Only the two boosters that were
// really added are announced.
TEST_F(ProfileFeatures, RewardsReachTheirCountersUnlessLocked) {
    User user;
    std::vector<TypeBooster> announced;
    user.OnChangeBoosterCount.Subscribe(this, [&](TypeBooster type, bool) { announced.push_back(type); });
    user.OnChangeCoinsCount.Subscribe([](bool) { ADD_FAILURE() << "the coins are still flying"; });
    user.ApplyRewards({{{TypeReward::Coins, 100},
                        {TypeReward::Heart, 2},
                        {TypeReward::Bomb, 1, true},
                        {TypeReward::Shuffle, 3},
                        {TypeBooster::Boomerang, 4},
                        {TypeBooster::None, 9}}},
                      false);
    EXPECT_EQ(user.GetCountCoins(), 100);
    EXPECT_EQ(user.GetCountHearts(), 7);
    EXPECT_EQ(user.Data().bombCount, 0);
    EXPECT_EQ(user.Data().shuffleCount, 3);
    EXPECT_EQ(user.Data().boomerangCount, 4);
    EXPECT_THAT(announced, testing::ElementsAre(TypeBooster::Shuffle, TypeBooster::Boomerang));
}

// The 900 seconds are in the save after the next step, giving 1000, while the getter still answers
// 100. WasChangeHeartsCount lets the new value show. Saving first means that the reward is kept
// even if the game ends in between.
TEST_F(ProfileFeatures, UnlimitedHeartsAreSavedAtOnceButShownWhenTheyLand) {
    const auto user = Start({.unlimitedHeartsTime = 100});
    user->ApplyReward({TypeReward::UnlimitedHearts, 900.f}, false);
    user->OnUpdate();
    EXPECT_NEAR(Saved().unlimitedHeartsTime, 1000, 1);
    EXPECT_NEAR(user->GetUnlimitedHeartsTime(), 100, 1);
    user->WasChangeHeartsCount(false);
    EXPECT_NEAR(user->GetUnlimitedHeartsTime(), 1000, 1);
}

TEST_F(ProfileFeatures, ChestsHoldTwoDifferentBoostersAndHearts) {
    std::set<float> chestTimes, locationTimes;
    // Odd rounds draw from the star chest and even ones from the location reward, 50 each. The
    // boosters are drawn anew every time, so their rules are checked per draw, while the heart
    // times are collected and compared as sets at the end.
    for (int i = 0; i < 100; ++i) {
        const RewardsData data = i % 2 ? StarChest::GetRewardsData() : User::GetRewardForCompletingLocation();
        ASSERT_EQ(data.Rewards.size(), 3u);
        EXPECT_TRUE(data.Rewards[0].IsBooster() && data.Rewards[1].IsBooster());
        EXPECT_NE(data.Rewards[0].TypeReward, data.Rewards[1].TypeReward);
        EXPECT_EQ(data.GetLockRewards(), std::vector{data.Rewards[0]});
        (i % 2 ? chestTimes : locationTimes).insert(data.Rewards[2].Time);
    }
    EXPECT_THAT(chestTimes, testing::ElementsAre(600, 900));
    EXPECT_THAT(locationTimes, testing::ElementsAre(900));
}

TEST_F(ProfileFeatures, TheChestAndTheAdRewardFillUpAndStartAgain) {
    User user({.starChest = {19}});
    EXPECT_FALSE(user.StarChest().IsChestCompleted());
    user.StarChest().IncrementCountStars(1, true);
    EXPECT_TRUE(user.StarChest().IsChestCompleted());
    user.StarChest().Refresh(true);
    EXPECT_EQ(user.StarChest().GetCountStars(), 0);

    // The progress stops at 60 although 100 was added.
    user.AdvertisingReward().AddProgress(100);
    EXPECT_EQ(user.AdvertisingReward().GetCurrentProgress(), 60);
    user.AdvertisingReward().RefreshProgress();
    EXPECT_FALSE(user.AdvertisingReward().IsCollectedProgressCompleted());
}

// A free spin starts a wait of 86400 seconds, and the change takes 7200 off. That leaves 79200, so
// after 79199 the wheel is still closed and two seconds later it is open.
TEST_F(ProfileFeatures, TheWheelSpinsFreeOnceADayAndAdsShortenTheWait) {
    User user;
    Roulette& wheel = user.Roulette();
    wheel.OnStartFreeSpin();
    wheel.ChangeTimeUntilFreeSpin(7200);
    Play(user, 79199);
    EXPECT_FALSE(wheel.IsHaveFreeSpin());
    Play(user, 2);
    EXPECT_TRUE(wheel.IsHaveFreeSpin());

    const auto gold = Roulette::GetRewardsData(TypeRoulette::Gold).Rewards;
    EXPECT_EQ(gold.at(0), RewardData(TypeReward::AddSlot, 5));
    EXPECT_EQ(gold.at(1), RewardData(TypeReward::UnlimitedHearts, 1800.f));
    EXPECT_EQ(Roulette::GetRewardsData(TypeRoulette::Simple).Rewards.at(9).Time, 1500);
}

// The 5000 seconds away do not count. Play marks the profile for saving at the 20th second, not at
// each step. After 600.5 seconds the box holds 200 and asks for another 600.
TEST_F(ProfileFeatures, TheMoneyBoxFillsOnlyDuringPlayWithTheBannerOn) {
    const auto user = Start({.currentLevelId = 25, .moneyBox = {.enableBanner = true}}, 5000);
    MoneyBox& box = user->MoneyBox();
    Play(*user, 19);
    EXPECT_FALSE(user->IsDirty());
    Play(*user, 1);
    EXPECT_TRUE(user->IsDirty());
    Play(*user, 580.5);
    EXPECT_EQ(box.GetCollectedRewards(), 200);
    EXPECT_EQ(box.GetRemainingTimeToReward(), 600);

    // Switching the banner off throws away the 300 seconds gathered and stops the count. Otherwise
    // the 700 that follow would have filled the next part.
    Play(*user, 300);
    box.SetEnableBanner(false);
    Play(*user, 700);
    EXPECT_EQ(box.GetProgress(), 0);
    EXPECT_EQ(box.TakeRewards(), RewardData(TypeReward::Coins, 200));
    EXPECT_EQ(user->GetCountCoins(), 200);
    EXPECT_FALSE(box.IsRewardsAvailable());
}

// The first offer comes at once, and each later one after 10800 seconds of play without an offer:
// 10799 bring nothing, one more does. Every offer comes once, so after the fourth there are no
// more.
TEST_F(ProfileFeatures, TimedOffersComeOneByOneAfterThreeHoursOfPlay) {
    User user({.currentLevelId = 4});
    EventOffers& offers = user.EventOffers();
    for (const auto sku :
         {EventOffers::beginer_pack_sku, EventOffers::sale_1_sku, EventOffers::sale_2_sku, EventOffers::sale_3_sku}) {
        offers.CheckNeedCreateEvent();
        ASSERT_EQ(offers.GetEventOffers().size(), 1u) << sku;
        const Ref<EventOffer> offer = offers.GetEventDataBySku(sku);
        // Time passed with these arguments leaves the offer's 7200 seconds alone, while Play uses
        // them up.
        user.UpdateTime(20000, false, true);
        EXPECT_EQ(offer->RemainingActiveTime(), 7200);
        Play(user, 20000);
        offers.RemoveEvent(*offer);
        // Removing an offer a second time must do no harm. The Ref keeps the record readable after
        // it has left the list.
        offers.RemoveEvent(*offer);
        EXPECT_EQ(offer->RemainingActiveTime(), 0);

        user.UpdateTime(20000, true, false);
        Play(user, 10799);
        offers.CheckNeedCreateEvent();
        EXPECT_TRUE(offers.GetEventOffers().empty());
        Play(user, 1);
    }
    offers.CheckNeedCreateEvent();
    EXPECT_TRUE(offers.GetEventOffers().empty());
}

TEST_F(ProfileFeatures, PayersGetNoTimedOffer) {
    User user({.currentLevelId = 4, .latestPurchases = {"anything"}});
    user.EventOffers().CheckNeedCreateEvent();
    EXPECT_TRUE(user.EventOffers().GetEventOffers().empty());
}

TEST_F(ProfileFeatures, AnOfferIsNewWhileNoLiveButtonShowsIt) {
    User user;
    EventOffers& offers = user.EventOffers();
    offers.TryCreateEvent(EventOffers::beginer_pack_sku);
    {
        // The button is destroyed at the end of this block, and the offer counts as new again
        // because nothing shows it any longer.
        Object button;
        offers.AddEventOfferButton(button, EventOffers::beginer_pack_sku);
        EXPECT_TRUE(offers.GetNewOffersData().empty());
    }
    EXPECT_EQ(offers.GetNewOffersData().size(), 1u);
}

}  // namespace
}  // namespace state
