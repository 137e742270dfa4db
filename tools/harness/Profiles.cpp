/*
 * Prepares a profile by writing its fields and flags directly, without playing. Season marks
 * introductions as seen, and BuildFarm walks farms and locations in order and marks their objects
 * as built. Both write flags through SetFlag, which leaves one entry per name.
 */
#include "harness/Profiles.h"

#include <climits>

#include "engine/resources/Resources.h"
#include "level/boosters/BoosterNames.h"
#include "state/User.h"
#include "state/farm/FarmSettings.h"

namespace harness {

void Season(state::ProfileData& profile, int level) {
    profile.currentLevelId = profile.currentLevelXml = level;
    profile.roulette.wasTheFirstShow = true;
    profile.eventOffers.showHistory.emplace_back(state::EventOffers::beginer_pack_sku);
    for (const char* folder : {"Data/Tutorials", "Data/PersonsDialogs"}) {
        for (const std::string& path : engine::Resources::List(folder, ".json"))
            SetFlag(profile, path.substr(path.rfind('/') + 1));
    }
    for (const level::TypeBooster type : level::AllBoosters) SetFlag(profile, level::DescriptionFlag(type));
    SetFlag(profile, "game_rating");
    // At level 2 a built house asks for the next level again and again.
    if (level <= 2) ClearFlag(profile, "02_build_house");
}

state::ProfileData SeasonedProfile(int level) {
    state::ProfileData profile;
    Season(profile, level);
    return profile;
}

void SetFlag(state::ProfileData& profile, std::string name) {
    // Removing the old entry first prevents duplicates. The name is taken by value, so it stays
    // valid even if it came from the entry being erased.
    ClearFlag(profile, name);
    profile.flags.push_back({std::move(name), "1"});
}

void ClearFlag(state::ProfileData& profile, std::string_view name) {
    std::erase_if(profile.flags, [name](const state::FlagInfo& flag) { return flag._name == name; });
}

void BuildFarm(state::ProfileData& profile, int farmId, int locationId, int countBuilt) {
    profile.currentFarmId = farmId;
    profile.currentLocationId = locationId;
    for (int farm = 1; farm <= farmId; ++farm) {
        for (int location = 1; const auto& settings : state::FarmSettings::Load(farm)->LocationSettings()) {
            const bool isCurrent = farm == farmId && location == locationId;
            const auto objects = settings->GetLocationObjectSettingsSortingByGroup();
            // A count beyond the objects there is cut to their number; earlier locations get all
            // of theirs.
            const int count = std::min<int>(isCurrent ? countBuilt : INT_MAX, std::ssize(objects));
            for (int i = 0; i < count; ++i)
                SetFlag(profile, state::User::LocationFlag(farm, location, objects[i]->GetName()));
            // Leaves before the completed mark, even when every object is built. For farm 2,
            // location 3, all of farm 1 and locations 1 and 2 of farm 2 are marked completed.
            if (isCurrent) return;
            SetFlag(profile, state::User::LocationFlag(farm, location++, state::User::CompletedMark));
        }
    }
}

}  // namespace harness
