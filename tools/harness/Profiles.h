#pragma once

#include <string>

#include "state/profile/ProfileData.h"

// Profiles to start the game from.
namespace harness {

/// Makes it a player at that level whom nothing greets at the start: every story, tutorial, introduction and first
/// showing has been seen. The farm stays as it is.
void Season(state::ProfileData& profile, int level);
state::ProfileData SeasonedProfile(int level);

void SetFlag(state::ProfileData& profile, std::string name);
void ClearFlag(state::ProfileData& profile, std::string_view name);

/// Moves to a location, with all earlier ones finished and its first `countBuilt` objects there.
void BuildFarm(state::ProfileData& profile, int farmId, int locationId, int countBuilt);

}  // namespace harness
