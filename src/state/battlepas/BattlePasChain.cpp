/*
 * Rebuilds the whole prize chain from the season's seed: 29 simple links with a free and a paid
 * prize, then one main link. BuildChain restarts the generator, then asks GetTypeBoosterForReward
 * for each booster, which deals from a pool filled with shuffled rounds. Time of unlimited hearts
 * alternates with a booster on the free side and with coins on the paid side.
 */
#include "state/battlepas/BattlePas.h"

// A season is saved as its seed and the ids of the prizes taken, so the order of the draws here must never change.
namespace state {

using level::TypeBooster;

namespace {

constexpr std::size_t BoosterPoolSize = 100;
constexpr int LinksPerTier = 10;

struct Tier {
    float heartsTime;
    int coins;
};

// Links 1 to 10 use the first row, 11 to 20 the second and 21 to 29 the third. An id of 31 would
// index past the end, so a longer chain needs another row.
constexpr Tier Tiers[] = {{600, 200}, {900, 300}, {1200, 400}};

PrizeData Prize(TypePrize type, std::vector<RewardData> rewards) {
    PrizeData prize;
    // This id becomes part of the saved key of a taken prize, so the two values must stay as they
    // are.
    prize.SetId(type == TypePrize::Free ? 1 : 2);
    prize.SetType(type);
    prize.SetRewardsData({std::move(rewards)});
    return prize;
}

PrizeData MainPrize() {
    return Prize(TypePrize::Free, {{TypeReward::Coins, 1000},
                                   {TypeReward::Undo, 5},
                                   {TypeReward::Boomerang, 5},
                                   {TypeReward::Shuffle, 5},
                                   {TypeReward::Bomb, 5},
                                   {TypeReward::AddSlot, 5},
                                   {TypeReward::UnlimitedHearts, 3600.f}});
}

}  // namespace

std::vector<Ref<ChainLinkData>> BattlePas::GetChain() {
    return {_chainLinkData.begin(), _chainLinkData.end()};
}

void BattlePas::BuildChain() {
    _generator = SeededGenerator(_data.sid);
    _chainLinkData.clear();
    // Boosters left from an earlier build would shift the deal and give the same seed a different
    // chain.
    _boosterPool.clear();
    bool isFreeHearts = _generator.Next(2) == 1;
    bool isPaidHearts = _generator.Next(2) == 1;

    for (int id = 1; id < CountChainLinks; ++id) {
        const Tier& tier = Tiers[(id - 1) / LinksPerTier];
        const RewardData hearts(TypeReward::UnlimitedHearts, tier.heartsTime);
        const RewardData coins(TypeReward::Coins, tier.coins);

        // A booster is drawn only when hearts are not chosen, and before the paid side draws its
        // own.
        const RewardData free = isFreeHearts ? hearts : RewardData(GetTypeBoosterForReward(), 1);
        isFreeHearts = !isFreeHearts;

        std::vector<RewardData> paid;
        if (id == 1) {
            // No booster is drawn and the paid alternation does not advance here, so it begins at
            // link 2. If its first value is coins, link 2 pays 200 coins and link 3 pays 600
            // seconds of hearts.
            paid = {RewardData(TypeReward::Coins, 5000)};
        } else {
            paid = {RewardData(GetTypeBoosterForReward(), 1), isPaidHearts ? hearts : coins};
            isPaidHearts = !isPaidHearts;
        }
        AddChainLink(TypeChainLink::Simple, {Prize(TypePrize::Free, {free}), Prize(TypePrize::Paid, paid)});
    }
    AddChainLink(TypeChainLink::Main, {MainPrize()});
}

void BattlePas::AddChainLink(TypeChainLink type, std::vector<PrizeData> prizes) {
    // The link is put in the list before it gets its prizes, because they keep a pointer to it. A
    // list never moves its elements, so later links leave that pointer valid.
    ChainLinkData& link = _chainLinkData.emplace_back(*this);
    link.SetId(static_cast<int>(_chainLinkData.size()));
    link.SetType(type);
    link.SetPrizes(std::move(prizes));
}

TypeBooster BattlePas::GetTypeBoosterForReward() {
    // A chain draws 42 or 43 boosters, 28 paid and 14 or 15 free, so one filling lasts for a
    // build.
    if (_boosterPool.empty()) RefillBoosterPool();
    const TypeBooster booster = _boosterPool.back();
    _boosterPool.pop_back();
    return booster;
}

void BattlePas::RefillBoosterPool() {
    while (_boosterPool.size() < BoosterPoolSize) {
        auto round = RewardBoosters;
        // Shuffles from the end: each step swaps the last open place with a drawn one, so the draw
        // has to stay below n.
        for (int n = static_cast<int>(round.size()); n > 1; --n) std::swap(round[n - 1], round[_generator.Next(n)]);
        // No booster follows itself where two rounds meet.
        if (!_boosterPool.empty() && round.front() == _boosterPool.back())
            std::ranges::rotate(round, round.begin() + 1);
        _boosterPool.insert(_boosterPool.end(), round.begin(), round.end());
    }
}

}  // namespace state
