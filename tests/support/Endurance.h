#pragma once

#include "engine/core/Random.h"
#include "harness/AutoPlayer.h"
#include "state/profile/ProfileData.h"
#include "support/GameTest.h"

// What the long-running scenarios share. docs/testing.md lists the variables that lengthen them.
namespace support {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool IsSanitized = true;
#else
inline constexpr bool IsSanitized = false;
#endif

/// The number in an environment variable, or `usual`.
int Setting(const char* variable, int usual);
inline std::uint64_t Seed() {
    return static_cast<std::uint64_t>(Setting("ORVANTA_SEED", 1));
}

inline int CountMutants() {
    return Setting("ORVANTA_MUTANTS", IsSanitized ? 3 : 10);
}

/// A player who has won every level before that one and spent the stars in order, but has not yet been introduced to
/// the boosters, the offers or the season pass.
state::ProfileData ProfileAtLevel(int level);
/// The stars in hand and those that went into the farms. Every win gives one.
int CountStarsEarned(const state::ProfileData& profile);

class EnduranceTest : public support::GameTest {
protected:
    EnduranceTest() { options.seed = support::Seed(); }

    void StartAtLevel(int level);
    /// Lets the careful player win one more level.
    testing::AssertionResult CanPlayOn();
    /// Lets it come to rest at home, where nothing may be left hidden or out of date.
    testing::AssertionResult SettlesAtHome();
    /// Whatever a level, a dialog or a building has left behind or left hidden shows up against a fresh launch.
    void ExpectSameAfterRestart();
    /// Adds where the player got stuck.
    testing::AssertionResult Played(bool wentWell) const;

    harness::AutoPlayer player{*this};
    engine::Random dice{support::Seed()};
};

}  // namespace support
