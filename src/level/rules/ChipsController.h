#pragma once

#include <deque>
#include <string>
#include <vector>

#include "level/rules/Chains.h"
#include "level/rules/ChipDealer.h"
#include "level/rules/ChipModel.h"

namespace level {

/// What a deal depends on in the player's profile.
struct DealSettings {
    int Difficulty = 0;
    /// Season-pass keys are dealt only while the pass is active.
    bool IsBattlePasActive = false;
};

/// The chip model as the board uses it: with loading, dealing, the hint and the boosters' targets.
class ChipsController : public ChipModel {
public:
    explicit ChipsController(Random& random = Random::Shared(), std::function<bool()> isCheatMode = {});

    /// Reads and deals the level at a path from `ChoosePathToLevel`, and queues its further parts. A level that is
    /// missing, malformed or cannot be dealt gives false, a warning that names its file, and an empty model.
    [[nodiscard]] bool LoadLevel(const std::string& path, DealSettings settings);
    /// Replaces the model with the next part; fails as `LoadLevel` does.
    [[nodiscard]] bool LoadNextAdditionalLevel(DealSettings settings);
    /// Builds and deals a level that is already read. It logs nothing, so tools may run controllers in parallel.
    [[nodiscard]] bool Deal(LevelXml level, DealSettings settings);
    /// Forgets the level but not its queued parts.
    void Refresh() { Clear(); }

    bool IsLevelHaveAdditionalLevels() const { return !_pathsToAdditionalLevels.empty(); }
    int GetCountAdditionalLevels() const { return static_cast<int>(_pathsToAdditionalLevels.size()); }

    void ShuffleChips(int difficulty) { _dealer.ShuffleChips(difficulty); }
    /// The two best chains, deck chips included.
    std::vector<ChainInfo> GetChainsForBomb() const;
    /// The board chip to hint at; null when the board is empty.
    ChipInfo* GetPriorityChipForMove() const;

private:
    bool LoadFile(const std::string& path, bool isLongLevel, DealSettings settings);
    std::string GetPathToNextAdditionalLevel();

    ChipDealer _dealer;
    std::deque<std::string> _pathsToAdditionalLevels;
};

}  // namespace level
