#include "engine/animation/Tween.h"
#include "engine/scene/Scene.h"
#include "frame/MainController.h"
#include "level/chips/ChipObject.h"
#include "state/User.h"
#include "support/Endurance.h"

namespace {

using namespace support;
using frame::Root;
using ui::TypeDialog;

using NodeCounts = std::map<std::string, int>;

/// Chip views and their layers are kept for the next level, up to a limit of their own.
void CountByPath(const engine::Node& parent, NodeCounts& counts) {
    for (const engine::Node* node : parent.Children()) {
        if (node->Get<level::ChipObject>() && !node->IsActive()) continue;
        if (!node->Name().starts_with("SortingLayer_")) ++counts[node->Path()];
        CountByPath(*node, counts);
    }
}

class PlaythroughTest : public EnduranceTest {
protected:
    struct Census {
        NodeCounts nodes;
        int tweens = std::numeric_limits<int>::max();
    };

    /// What is alive at home after one more level. Animals come and go with their tweens, so the least counts.
    Census TakeCensus() {
        EXPECT_TRUE(CanPlayOn());
        EXPECT_TRUE(SettlesAtHome());
        Census census;
        for (int i = 0; i < 20; ++i, Wait(0.5f)) census.tweens = std::min<int>(census.tweens, engine::CountTweens());
        CountByPath(engine::Scene::Top(), census.nodes);
        return census;
    }

    /// Whatever a level, a dialog or a building leaves behind is there now, and would not be after a restart.
    void ExpectNothingLeftBehind() {
        constexpr int SpareTweens = 8;
        const Census played = TakeCensus();
        Restart();
        Census fresh = TakeCensus();
        EXPECT_LE(played.tweens, fresh.tweens + SpareTweens);
        // The button of an offer that ends in between is there once only.
        for (const auto& [path, count] : played.nodes) EXPECT_LE(count, std::max(fresh.nodes[path], 1)) << path;
        const auto total = [](const NodeCounts& counts) {
            const auto values = std::views::values(counts);
            return std::accumulate(values.begin(), values.end(), 0);
        };
        EXPECT_LE(total(played.nodes), total(fresh.nodes) + 30);
    }
};

TEST_F(PlaythroughTest, ANewPlayerGetsPastTheLastLevelAndThroughEveryLocation) {
    // The sanitizers are slow, so they get the first levels here and the last ones below.
    const int lastLevel = Setting("ORVANTA_LEVELS", IsSanitized ? 8 : 103);
    Start();
    ASSERT_TRUE(Played(player.PlayToLevel(lastLevel)));
    ASSERT_TRUE(SettlesAtHome());
    EXPECT_EQ(CountStarsEarned(Root().User().Data()), Root().User().GetCurrentLevelId() - 1);
    EXPECT_FALSE(Root().User().IsPayer());
    EXPECT_THAT(player.GetRecord().tutorials,
                testing::IsSupersetOf({"start_level_1", "first_build", "play_second_level", "buying_dog"}));

    if (lastLevel > 100) {
        for (const auto& [farm, location] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}) {
            EXPECT_TRUE(Root().User().IsLocationWasCompleted(farm, location)) << farm << ", " << location;
        }
        EXPECT_THAT(player.GetRecord().dialogs,
                    testing::IsSupersetOf({TypeDialog::StarChest, TypeDialog::LocationComplete, TypeDialog::BattlePas,
                                           TypeDialog::MoneyBox, TypeDialog::ComingSoon}));
    }
    ExpectNothingLeftBehind();
}

TEST_F(PlaythroughTest, APlayerNearTheEndFinishesTheFarmAndPlaysOn) {
    StartAtLevel(99);
    ASSERT_TRUE(Played(player.PlayToLevel(102)));
    ASSERT_TRUE(SettlesAtHome());
    EXPECT_THAT(player.GetRecord().dialogs, testing::Contains(TypeDialog::ComingSoon));
}

TEST_F(PlaythroughTest, ThePlayerWaitsForHeartsAndSaysWhereItIsStuck) {
    state::ProfileData profile = ProfileAtLevel(5);
    profile.hearts = 0;
    profile.timeStamp = options.startTime;
    Start(profile.ToJson(false));
    ASSERT_TRUE(CanPlayOn());
    EXPECT_EQ(player.GetRecord().waitsForHearts, 1);

    ASSERT_TRUE(SettlesAtHome());
    harness::FindNode("MainScreen/Play")->SetActive(false);
    EXPECT_FALSE(CanPlayOn());
    EXPECT_THAT(player.Problem(), testing::StartsWith("no progress for 90 s at level 6, on screen 2"));
}

}  // namespace
