#pragma once

#include <cstdint>
#include <vector>

#include "level/rules/ChipModel.h"

namespace level_report {

enum class Player { Solver, Careful };

/// Plays the dealt board out on the model's own rules, without boosters. True when it is cleared.
bool Play(level::ChipModel& model, Player player);

/// The percentage of deals in which the player clears all of a level's parts, with season-pass keys dealt in every
/// other one. The same seed gives the same deals.
double MeasureWinRate(const std::vector<level::LevelXml>& parts, Player player, int difficulty, int deals,
                      std::uint64_t seed);

/// A level's parts; empty when one of them cannot be read.
std::vector<level::LevelXml> ReadLevel(int number);

}  // namespace level_report
