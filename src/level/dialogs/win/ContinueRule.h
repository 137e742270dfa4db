#pragma once

namespace state {
class User;
}

namespace level {

/// Whether the win dialog leads straight to the next level, which the profile already stands on. The player is sent to
/// the farm early in the game, when this win has made something affordable, and after three levels of putting it off.
bool LeadsToNextLevel(const state::User& user, bool isAnythingAffordable);

}  // namespace level
