/*
 * Provides the steps that long-running scenarios share: making up a profile for a given level,
 * letting the automatic player win levels and come to rest at home, and looking for leftovers.
 * Profiles are made by spending stars on farm objects in order, and counting earned stars reverses
 * that sum. Leftovers are found by taking a census of nodes, controls and tweens at home,
 * restarting the game and comparing with a second census. Both have to be taken at rest, so the
 * game is settled before each.
 */
#include "support/Endurance.h"

#include "engine/animation/Tween.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "frame/MainController.h"
#include "harness/Profiles.h"
#include "level/chips/ChipObject.h"
#include "level/hud/LevelCounter.h"
#include "level/hud/Timer.h"
#include "state/User.h"
#include "state/farm/FarmSettings.h"
#include "state/settings/GameSettings.h"

namespace support {

using frame::Root;
using state::LocationSettings;
using testing::AssertionFailure;
using testing::AssertionResult;

namespace {

// Goes by farm number from 1, and `ProfileAtLevel` relies on that order when it spends stars.
std::vector<engine::Ref<LocationSettings>> AllLocations() {
    std::vector<engine::Ref<LocationSettings>> locations;
    for (int farm = 1; farm <= state::GameSettings::Instance().MaxCountFarm; ++farm) {
        std::ranges::copy(state::FarmSettings::Load(farm)->LocationSettings(), std::back_inserter(locations));
    }
    return locations;
}

std::string FlagOf(const LocationSettings& location, std::string_view mark) {
    return state::User::LocationFlag(location.ParentFarmSettings().Id(), location.Id(), mark);
}

/// The pool of chip views has a limit of its own, and the last level's timer or counter goes when the next one starts.
bool WaitsForNextLevel(const engine::Node& node) {
    if (node.Get<level::ChipObject>()) return !node.IsActive();
    // Looking up a name yields a single child, so only one timer or counter of that name is
    // excused and a second copy beside it is still counted.
    return (node.Get<level::Timer>() || node.Get<level::LevelCounter>()) && node.Parent()->Child(node.Name()) == &node;
}

void CountByPath(const engine::Node& parent, std::map<std::string, int>& counts) {
    for (const engine::Node* node : parent.Children()) {
        // The banner is there or not as the ads happened to load.
        if (WaitsForNextLevel(*node) || node->Name() == "AdBanner") continue;
        // Sorting layers are not counted themselves, but their children are. A node skipped above
        // takes its whole subtree with it.
        if (!node->Name().starts_with("SortingLayer_")) ++counts[node->Path()];
        CountByPath(*node, counts);
    }
}

/// What is alive and within reach on a home screen at rest.
struct Census {
    explicit Census(GameTest& game) {
        // Animals come and go with their tweens, so the least counts.
        for (int i = 0; i < 12; ++i, game.Wait(0.5f)) tweens = std::min<int>(tweens, engine::CountTweens());
        CountByPath(engine::Scene::Top(), nodes);
        for (const harness::Control& control : harness::ReachableControls()) controls.insert(control.path);
    }

    std::map<std::string, int> nodes;
    std::set<std::string> controls;
    int tweens = std::numeric_limits<int>::max();
};

}  // namespace

// Text that does not parse as a number gives `usual` too, just like an unset variable.
int Setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? engine::ParseNumber<int>(text).value_or(usual) : usual;
}

state::ProfileData ProfileAtLevel(int level) {
    state::ProfileData profile;
    if (level == 1) return profile;
    profile.currentLevelId = profile.currentLevelXml = level;
    profile.countCoins = 40 * level;
    profile.countStar = level - 1;
    // Whole-number division: level 10 gives 2 of each booster, and levels below 4 give none.
    profile.undoCount = profile.boomerangCount = profile.shuffleCount = profile.bombCount = profile.addSlotCount =
        level / 4;
    const auto set = [&](std::string flag) {
        // Locations and objects without a dialog yield an empty name, which must not become a
        // flag.
        if (!flag.empty()) harness::SetFlag(profile, std::move(flag));
    };
    for (const char* tutorial : {"update_build_for_stars", "first_build", "buying_dog"}) set(tutorial);

    for (const auto& location : AllLocations()) {
        // Set before anything is bought, so that an early return leaves the player in the location
        // still being built.
        profile.currentFarmId = location->ParentFarmSettings().Id();
        profile.currentLocationId = location->Id();
        set(location->PersonsDialogAfterTransition());
        for (const auto& object : location->GetLocationObjectSettingsSortingByGroup()) {
            // Stops at the first object that is too dear, even if a later one would be affordable.
            // Level 4 brings 3 stars: objects costing 1 and 2 are bought, and the next one ends
            // the walk with 0 stars left.
            if (object->GetCost() > profile.countStar) return profile;
            profile.countStar -= object->GetCost();
            set(FlagOf(*location, object->GetName()));
            set(object->PersonsDialog());
        }
        set(FlagOf(*location, state::User::CompletedMark));
    }
    return profile;
}

int CountStarsEarned(const state::ProfileData& profile) {
    int stars = profile.countStar;
    for (const auto& location : AllLocations()) {
        for (const auto& object : location->GetLocationObjectsSettings()) {
            const std::string flag = FlagOf(*location, object->GetName());
            // Tests for presence, so a flag stored twice still adds its cost once.
            if (std::ranges::count(profile.flags, flag, &state::FlagInfo::_name) > 0) stars += object->GetCost();
        }
    }
    return stars;
}

void EnduranceTest::StartAtLevel(int level) {
    // Level 1 starts with no saved profile at all, as a first launch does.
    level == 1 ? Start() : Start(ProfileAtLevel(level));
}

AssertionResult EnduranceTest::Played(bool wentWell) const {
    return wentWell ? testing::AssertionSuccess() : AssertionFailure() << player.Problem();
}

AssertionResult EnduranceTest::CanPlayOn() {
    // The number of wins is captured when the lambda is made, so one more win than at the call
    // ends the wait.
    return Played(player.PlayUntil([this, wins = player.GetRecord().wins] { return player.GetRecord().wins > wins; }));
}

AssertionResult EnduranceTest::SettlesAtHome() {
    if (!player.Settle()) return Played(false);
    for (const char* control : {"Play", "Top/Hearts", "Top/Coins", "Top/Stars", "Navigation/Buttons/Store"}) {
        if (!WaitUntil([&] { return CanTap(control); }, 5)) return AssertionFailure() << control << " is out of reach";
    }
    const state::User& user = Root().User();
    for (const auto& [label, count] :
         {std::pair{"Top/Coins/Label", user.GetCountCoins()}, std::pair{"Top/Stars/Label", user.GetCountStar()}}) {
        // Labels group digits with dots, so "1.250" has to become "1250" before it is compared.
        const auto isUpToDate = [&] { return engine::ReplaceAll(TextOf(label), ".", "") == std::to_string(count); };
        if (!WaitUntil(isUpToDate, 5))
            return AssertionFailure() << label << " says " << TextOf(label) << ", not " << count;
    }
    return testing::AssertionSuccess();
}

void EnduranceTest::ExpectSameAfterRestart() {
    constexpr int SpareTweens = 8;
    ASSERT_TRUE(SettlesAtHome());
    // A season or offer that ran out at home keeps its button until its last call, after a level or a restart.
    const auto& pass = User().BattlePas();
    const auto hasRunOut = [](const auto& offer) { return offer->RemainingActiveTime() <= 0; };
    if ((pass.IsActive() && pass.GetRemainingActiveTime() <= 0) ||
        std::ranges::any_of(User().EventOffers().GetEventOffers(), hasRunOut)) {
        // Playing one more level gives the expired season or offer its last call; otherwise its
        // button would be there before the restart and count as left behind.
        ASSERT_TRUE(CanPlayOn());
        ASSERT_TRUE(SettlesAtHome());
    }
    const Census played(*this);
    Restart();
    ASSERT_TRUE(SettlesAtHome());
    // Not const, because looking up a path below adds it with a count of 0 when the fresh launch
    // lacks it.
    Census fresh(*this);

    EXPECT_LE(played.tweens, fresh.tweens + SpareTweens);
    std::vector<std::string> leftBehind, outOfReach;
    for (const auto& [path, count] : played.nodes) {
        if (count > fresh.nodes[path]) leftBehind.push_back(fmt::format("{} x{}", path, count));
    }
    // Needs both ranges sorted, which the sets ensure. Only controls lost through play are
    // reported; additional ones are not.
    std::ranges::set_difference(fresh.controls, played.controls, std::back_inserter(outOfReach));
    EXPECT_THAT(leftBehind, testing::IsEmpty());
    EXPECT_THAT(outOfReach, testing::IsEmpty());
}

}  // namespace support
