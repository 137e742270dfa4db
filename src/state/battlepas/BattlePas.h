#pragma once

#include "state/battlepas/ChainLinkData.h"
#include "state/battlepas/SeededGenerator.h"
#include "state/profile/ProfileData.h"
#include "state/profile/ProfileRecord.h"

namespace state {

/// The season pass: keys collected in levels unlock a chain of prizes, which is rebuilt from the season's seed.
class BattlePas : public ProfileRecord<BattlePasData> {
public:
    using ProfileRecord::ProfileRecord;

    static constexpr int CountChainLinks = 30;
    static constexpr int MinSeed = 100;
    static constexpr int MaxSeed = 99'999;
    /// The lengths of a season and of the pause after it, in seconds.
    static constexpr int GetActiveTime() { return 14 * 86400; }
    static constexpr int GetTimeToRegeneration() { return 5 * 86400; }

    // The season

    bool IsAvailable() const;
    /// Stays true after the time is up, until `CheckNeedRemove`.
    bool IsActive() const { return _data.isActive; }
    double GetRemainingActiveTime() const { return _data.remainingActiveTime; }
    void Init();
    /// Starts a season when one is due.
    void TryEnableActiveState();
    void GenerateIfNeed();
    void GenerateBattlePas();
    void SetNotActiveState();
    void SetRegenerationState();
    /// Ends the season when its time is up or every prize is taken.
    void CheckNeedRemove();
    void Remove();
    void UpdateTime(double deltaTime);

    // The chain

    std::vector<Ref<ChainLinkData>> GetChain();
    void BuildChain();
    level::TypeBooster GetTypeBoosterForReward();

    // Progress

    int GetProgress() const { return _data.progress; }
    /// Ignored once the season's time is up.
    void IncrementProgress(int delta);
    void DecrementProgress(int delta);
    /// The last link unlocked.
    int GetCurrentChainLinkId() const { return _data.currentChainLink; }
    int GetNextChainLinkId() const;
    static int GetNeedProgressForUnlockChainLink(int chainId);
    bool CheckNeedUnlockNextChainLink() const;
    /// Spends the progress on as many links as it pays for.
    void UnlockAvailableChainLink();
    /// Unlike unlocking, leaves out a link that would take the very last key.
    int GetMaxChainLinkIdAvailableForUnlock() const;
    /// The id of the link after that one, and the progress towards it.
    std::pair<int, int> GetDataForUpdateButton() const;

    // Prizes

    /// Grants a prize, unless it was taken before.
    bool ConsumePrize(const PrizeData& prize);
    /// Tries every one; true when all were new.
    bool ConsumePrize(const std::vector<Ref<PrizeData>>& prizes);
    /// Does nothing: the dialog takes the prizes one by one, each with its animation.
    void ConsumeAllAvailablePrizes() {}
    bool CheckConsumePrize(const PrizeData& prize) const;
    bool CheckAllPrizesConsume() const;
    std::vector<Ref<PrizeData>> GetAvailablePrizeData();
    bool IsGoldPassWasPurchased() const { return _data.goldPassWasPurchased; }
    void OnBuyGoldPas();

    // Tutorials and the home screen

    bool CheckNeedTutorialForOpenBattlePas() const;
    bool CheckNeedTutorialForTakeFirstPrize() const;
    void OnOpenBattlePasDialog();
    void OnTakeFirstPrize();
    void UpdateBattlePasButton() const;

private:
    bool IsSeasonDue() const;
    void RefillBoosterPool();
    void AddChainLink(TypeChainLink type, std::vector<PrizeData> prizes);
    /// The furthest link that leaves some progress over, and what is left.
    std::pair<int, int> WalkUnspentProgress() const;

    SeededGenerator _generator;
    std::list<ChainLinkData> _chainLinkData;
    std::vector<level::TypeBooster> _boosterPool;
};

}  // namespace state
