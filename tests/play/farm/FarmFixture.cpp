/*
 * Puts a player at a chosen point of the farm and drives it from there through the controls on
 * screen. StartAt must come first, as it prepares and starts the profile that the other steps play
 * on. Buy goes through OpenOffer, and SitThrough then taps on until nothing is open or pending,
 * collecting the dialogs that were shown.
 */
#include "play/farm/FarmFixture.h"

#include <fmt/core.h>

#include "harness/Profiles.h"
#include "ui/dialog/Dialog.h"

namespace farm {

namespace {

// The first name found wins, so Continue is preferred to Close when both are present. With none of
// them found it gives a bare point to tap instead.
Vec2 WayOn() {
    for (const char* name : {"Continue", "Take", "Close"}) {
        if (const auto button = harness::FindControl(name)) return button->point;
    }
    return {0, 700};
}

}  // namespace

void FarmFixture::StartAt(Place place, int countBuilt, int stars, const std::vector<std::string>& moreFlags) {
    state::ProfileData profile = harness::SeasonedProfile(3);
    profile.countStar = stars;
    harness::BuildFarm(profile, place.farm, place.location, countBuilt);
    // The conversations that lie ahead are still to be had.
    for (const auto& [farm, location] : AllPlaces) {
        const auto settings = FarmController::GetLocationSettingsById(farm, location);
        // Pairs compare by farm first and then by location. From {1, 3} the transition dialogs of
        // {2, 1} and {2, 2} are cleared, but not that of {1, 3} itself. The dialogs of the objects
        // below are cleared for every place, earlier ones included.
        if (std::pair(farm, location) > std::pair(place.farm, place.location))
            harness::ClearFlag(profile, settings->PersonsDialogAfterTransition());
        for (const auto& object : settings->GetLocationObjectsSettings())
            harness::ClearFlag(profile, object->PersonsDialog());
    }
    // Set after the loop, so a caller can mark one of the dialogs cleared above as already had.
    for (const std::string& flag : moreFlags) harness::SetFlag(profile, flag);
    Start(profile);
    Wait(2);
}

std::vector<std::string> FarmFixture::ShownOffers() {
    std::vector<std::string> names;
    for (const auto& offer : Here().GetAllBuilderObjects()) {
        if (offer->IsShown()) names.push_back(offer->LocationObjectSettings->GetName());
    }
    return names;
}

void FarmFixture::OpenOffer(const std::string& object) {
    ASSERT_TRUE(WaitUntil([&] {
        // Being listed is not enough: the board's IgnoreTimeLeft must also have run out before the
        // tap is made.
        return std::ranges::count(ShownOffers(), object) && TheBoard().IgnoreTimeLeft() <= 0;
    })) << object
        << " is not offered";
    TapOffer(object);
}

void FarmFixture::Buy(const std::string& object) {
    ASSERT_NO_FATAL_FAILURE(OpenOffer(object));
    PayForOffer(object);
}

std::vector<TypeDialog> FarmFixture::SitThrough() {
    std::vector<TypeDialog> seen;
    Object listener;
    Dialogs().OnShowDialog.Subscribe(&listener, [&](TypeDialog type) { seen.push_back(type); });
    // Rest means eight idle checks in a row, half a second apart, so 4 seconds of quiet. One busy
    // check sets the count back to zero, which catches dialogs that come a moment after the last
    // one closed.
    for (int calm = 0, round = 0; calm < 8; ++round) {
        if (round > 200) {
            ADD_FAILURE() << "the farm does not come to rest";
            break;
        }
        Wait(0.5f);
        const bool isBusy =
            IsDialogOpenOrQueued() || Here().CheckBuildNowObjects() || !Here().CheckAllActionAfterBuildComplete();
        calm = isBusy ? 0 : calm + 1;
        // Building work counts as busy but offers nothing to tap, so that round only waits.
        if (!IsDialogOpenOrQueued()) continue;
        Tap(WayOn());
    }
    return seen;
}

}  // namespace farm
