#pragma once

#include <optional>

#include "level/rules/ChipModel.h"

namespace level_report {

/// The taps that clear the board, found with every picture known. The search is bounded, so a rare deal that can be
/// cleared is reported as one that cannot.
std::optional<level::ChipList> Solve(const level::ChipModel& model);

}  // namespace level_report
