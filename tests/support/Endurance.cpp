#include "support/Endurance.h"

#include "engine/core/Strings.h"
#include "frame/MainController.h"
#include "harness/Profiles.h"
#include "state/User.h"
#include "state/farm/FarmSettings.h"
#include "state/settings/GameSettings.h"

namespace support {

using frame::Root;
using state::LocationSettings;
using testing::AssertionFailure;
using testing::AssertionResult;

namespace {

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

}  // namespace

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
    const auto set = [&](std::string flag) {
        if (!flag.empty()) harness::SetFlag(profile, std::move(flag));
    };
    for (const char* tutorial : {"update_build_for_stars", "first_build", "buying_dog"}) set(tutorial);

    for (const auto& location : AllLocations()) {
        profile.currentFarmId = location->ParentFarmSettings().Id();
        profile.currentLocationId = location->Id();
        set(location->PersonsDialogAfterTransition());
        for (const auto& object : location->GetLocationObjectSettingsSortingByGroup()) {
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
            if (std::ranges::count(profile.flags, flag, &state::FlagInfo::_name) > 0) stars += object->GetCost();
        }
    }
    return stars;
}

void EnduranceTest::StartAtLevel(int level) {
    state::ProfileData profile = ProfileAtLevel(level);
    profile.timeStamp = options.startTime;
    Start(level == 1 ? "" : profile.ToJson(false));
}

AssertionResult EnduranceTest::Played(bool wentWell) const {
    return wentWell ? testing::AssertionSuccess() : AssertionFailure() << player.Problem();
}

AssertionResult EnduranceTest::CanPlayOn() {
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
        const auto isUpToDate = [&] { return engine::ReplaceAll(TextOf(label), ".", "") == std::to_string(count); };
        if (!WaitUntil(isUpToDate, 5))
            return AssertionFailure() << label << " says " << TextOf(label) << ", not " << count;
    }
    return testing::AssertionSuccess();
}

}  // namespace support
