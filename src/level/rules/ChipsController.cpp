/*
 * Loads a level file by file and deals it, keeping the paths of the parts still to play in a
 * queue. LoadLevel fills the queue and takes its first entry, and LoadNextAdditionalLevel takes
 * one more each time; both go through LoadFile and Deal. A failure there empties the model and the
 * queue.
 */
#include "level/rules/ChipsController.h"

#include <chrono>

#include "frame/CommonFunctions.h"
#include "frame/Log.h"
#include "level/rules/LevelFiles.h"

namespace level {

using frame::Log;

ChipsController::ChipsController(Random& random, std::function<bool()> isCheatMode)
    : ChipModel(random, std::move(isCheatMode)), _dealer(*this, random) {}

bool ChipsController::LoadLevel(const std::string& path, DealSettings settings) {
    const auto start = std::chrono::steady_clock::now();
    const auto paths = ParsePathsToLevels(path);
    _pathsToAdditionalLevels.assign(paths.begin(), paths.end());
    // With no files found the path itself is tried, so that the warning names it.
    const std::string first = paths.empty() ? path : GetPathToNextAdditionalLevel();
    // The queue is asked after the first path has left it, so a level in a single file does not
    // count as long.
    if (!LoadFile(first, IsLevelHaveAdditionalLevels(), settings)) return false;
    frame::CalculateWorkingTime(start, "Load level");
    return true;
}

bool ChipsController::LoadNextAdditionalLevel(DealSettings settings) {
    return LoadFile(GetPathToNextAdditionalLevel(), true, settings);
}

bool ChipsController::LoadFile(const std::string& path, bool isLongLevel, DealSettings settings) {
    auto level = ParseLevelXml(path);
    if (level) {
        level->IsLongLevel = isLongLevel;
        if (Deal(std::move(*level), settings)) return true;
    }
    // Moving from `*level` leaves the optional engaged, so it still tells a failed deal from an
    // unread file.
    Log::Warning("[ChipsController] {}.xml {}", path, level ? "cannot be dealt" : "is missing or malformed");
    Refresh();
    _pathsToAdditionalLevels.clear();
    return false;
}

bool ChipsController::Deal(LevelXml level, DealSettings settings) {
    BuildMap(std::move(level));
    if (!_dealer.GenerateChipNames(settings.Difficulty)) return false;
    if (settings.IsBattlePasActive) _dealer.AddBattlePasChips();
    // Leaves every chip flagged as locked, even those lying free, so the flags need
    // UpdateLockedStateChips before use.
    MarkAllChipsDefault();
    return true;
}

std::string ChipsController::GetPathToNextAdditionalLevel() {
    if (_pathsToAdditionalLevels.empty()) {
        Log::Assert();
        return {};
    }
    std::string path = std::move(_pathsToAdditionalLevels.front());
    _pathsToAdditionalLevels.pop_front();
    return path;
}

std::vector<ChainInfo> ChipsController::GetChainsForBomb() const {
    auto chains = BuildChainsChips(*this, GetAllChips(true, false));
    if (chains.size() > 2) chains.resize(2);
    return chains;
}

ChipInfo* ChipsController::GetPriorityChipForMove() const {
    const auto chains = BuildChainsChips(*this, GetAllChips(true, false));
    const ChipList onBoard = chains.empty() ? ChipList() : chains.front().GetChipsInMap();
    // The best chain may lie wholly in the deck; then a random unlocked board chip is taken.
    return onBoard.empty() ? GetRandomChipInMap(true, true) : onBoard.front();
}

}  // namespace level
