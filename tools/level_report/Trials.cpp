/*
 * Plays levels on the real rules to measure how often a player wins. MeasureWinRate deals each
 * part and hands it to Play, which lets Tap carry out the chosen moves on the model until the
 * board is cleared or a tap fails. ReadLevel supplies the parts.
 */
#include "level_report/Trials.h"

#include "level/rules/ChipsController.h"
#include "level/rules/LevelFiles.h"
#include "level_report/CarefulPlayer.h"
#include "level_report/Solver.h"

namespace level_report {

using namespace level;

namespace {

/// False when the tap is not allowed or loses the level.
bool Tap(ChipModel& model, ChipInfo& chip) {
    if (model.CheckIfChipIsLocked(chip)) return false;
    model.MoveChipToDeck(chip);
    if (const ChipList group = model.GetChipsInDeck(chip.ChipName, true, 3); group.size() == 3) {
        for (const ChipInfo* matched : group) model.RemoveChip(*matched);
    }
    // Counted after a triple has gone: a seventh chip that completes one leaves 4 and plays on,
    // any other loses.
    return std::ssize(model.GetChipsInDeck(true)) < DeckCapacity;
}

}  // namespace

bool Play(ChipModel& model, Player player) {
    if (player == Player::Solver) {
        // The solver plans all its taps in advance. Without a solution the list is empty and the
        // check at the end decides.
        for (ChipInfo* chip : Solve(model).value_or(ChipList())) {
            if (!Tap(model, *chip)) return false;
        }
    } else {
        while (ChipInfo* chip = CarefulPlayer::ChooseChip(model)) {
            if (!Tap(model, *chip)) return false;
        }
    }
    return model.GetAllChips(true, false).empty();
}

double MeasureWinRate(const std::vector<LevelXml>& parts, Player player, int difficulty, int deals,
                      std::uint64_t seed) {
    Random random(seed);
    ChipsController chips(random);
    int wins = 0;
    for (int deal = 0; deal < deals; ++deal) {
        // Stops at the first part that is lost, and a level won in all its parts adds 1.
        wins += std::ranges::all_of(parts, [&](const LevelXml& part) {
            return chips.Deal(part, {difficulty, deal % 2 == 1}) && Play(chips, player);
        });
    }
    return 100.0 * wins / deals;
}

std::vector<LevelXml> ReadLevel(int number) {
    std::vector<LevelXml> parts;
    const auto paths = ParsePathsToLevels(GetPathToLevel(number));
    for (const std::string& path : paths) {
        auto part = ParseLevelXml(path);
        // One unreadable part discards the whole level, so no caller measures half of it.
        if (!part) return {};
        part->IsLongLevel = paths.size() > 1;
        parts.push_back(*std::move(part));
    }
    return parts;
}

}  // namespace level_report
