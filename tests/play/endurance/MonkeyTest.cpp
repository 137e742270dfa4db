/*
 * Alternates the careful player with random input, while ads and the store are set to work, lag or
 * fail, and checks in every fourth round that the game settles, can be played on and has the right
 * number of stars.
 */
#include "engine/core/Time.h"
#include "frame/MainController.h"
#include "state/User.h"
#include "support/Endurance.h"

namespace {

using namespace support;
using engine::Time;

class MonkeyTest : public EnduranceTest, public testing::WithParamInterface<int> {};

// A monkey alone would never see a level won, so it takes over from the careful player at random moments.
TEST_P(MonkeyTest, LeavesAGameThatCanBePlayedOn) {
    constexpr int FramesPerRound = 1200, RoundsPerCheck = 4;
    // 14,400 frames give 12 rounds, 4800 give 4. Fewer than 4800 reach no check.
    const int rounds = Setting("ORVANTA_MONKEY_FRAMES", IsSanitized ? 4800 : 14'400) / FramesPerRound;
    StartAtLevel(GetParam());

    for (int round = 1; round <= rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("seed {}, round {}", options.seed, round));
        Drive(dice.Pick(std::array{"ads fail", "ads fail", "ads none", "ads ready"}));
        Drive(dice.Pick(std::array{"store slow 20", "store slow 2", "store down", "store ready"}));
        // The monkey's shares make one round: 200 + 200 + 800 = 1200 frames. The careful player's
        // turns come on top.
        for (const int frames : {FramesPerRound / 6, FramesPerRound / 6, FramesPerRound * 2 / 3}) {
            const auto handOver = Time::FrameCount() + dice.Range(0, 600);
            ASSERT_TRUE(Played(player.PlayUntil([handOver] { return Time::FrameCount() >= handOver; })));
            Drive(fmt::format("monkey {}", static_cast<float>(frames) * FrameTime));
        }
        if (round % RoundsPerCheck != 0) continue;

        // First true in round 12, so the 4 rounds of a sanitized run do not get here.
        if (round % (3 * RoundsPerCheck) == 0) ExpectSameAfterRestart();
        ASSERT_TRUE(SettlesAtHome());
        ASSERT_TRUE(CanPlayOn());
        const state::User& user = User();
        ASSERT_EQ(CountStarsEarned(user.Data()), user.GetCurrentLevelId() - 1);
        TakeEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, MonkeyTest, testing::Values(1, 18, 45, 96), testing::PrintToStringParamName());

}  // namespace
