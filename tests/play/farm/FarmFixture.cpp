#include "play/farm/FarmFixture.h"

#include <fmt/core.h>

#include "ui/dialog/Dialog.h"

namespace farm {

namespace {

Vec2 WayOn() {
    for (const char* name : {"Continue", "Take", "Close"}) {
        if (const auto button = harness::FindControl(name)) return button->point;
    }
    return {0, 700};
}

}  // namespace

void FarmFixture::StartAt(Place place, int countBuilt, int stars, const std::vector<std::string>& moreFlags) {
    state::ProfileData profile;
    profile.currentFarmId = place.farm;
    profile.currentLocationId = place.location;
    profile.currentLevelId = profile.currentLevelXml = 3;
    profile.countStar = stars;
    const auto set = [&](std::string flag) { profile.flags.push_back({std::move(flag), "true"}); };
    for (const char* flag : {"first_build", "buying_dog", "update_build_for_stars"}) set(flag);
    std::ranges::for_each(moreFlags, set);

    for (const auto& [farm, location] : AllPlaces) {
        const bool isCurrent = farm == place.farm && location == place.location;
        const auto settings = FarmController::GetLocationSettingsById(farm, location);
        auto objects = settings->GetLocationObjectSettingsSortingByGroup();
        if (isCurrent) objects.resize(countBuilt);
        for (const auto& object : objects) set(state::User::LocationFlag(farm, location, object->GetName()));
        set(settings->PersonsDialogAfterTransition());
        if (isCurrent) break;
        set(state::User::LocationFlag(farm, location, state::User::CompletedMark));
    }
    Start(profile.ToJson(false));
    Wait(2);
}

std::vector<std::string> FarmFixture::ShownOffers() {
    std::vector<std::string> names;
    for (const auto& offer : Here().GetAllBuilderObjects()) {
        if (offer->IsShown()) names.push_back(offer->LocationObjectSettings->GetName());
    }
    return names;
}

Vec2 FarmFixture::PartOfOffer(const std::string& object, const std::string& part) {
    return harness::FindNode("Offer_" + object)->Find(part)->Position();
}

void FarmFixture::OpenOffer(const std::string& object) {
    ASSERT_TRUE(WaitUntil([&] {
        return std::ranges::count(ShownOffers(), object) && TheBoard().IgnoreTimeLeft() <= 0;
    })) << object
        << " is not offered";
    TapControl("Offer_" + object + "/Button");
    Wait(1);
}

void FarmFixture::Buy(const std::string& object) {
    ASSERT_NO_FATAL_FAILURE(OpenOffer(object));
    Drag(PartOfOffer(object, "Icon"), PartOfOffer(object, "Target"));
}

std::vector<TypeDialog> FarmFixture::SitThrough() {
    std::vector<TypeDialog> seen;
    Object listener;
    Root().DialogsController().OnShowDialog.Subscribe(&listener, [&](TypeDialog type) { seen.push_back(type); });
    for (int calm = 0, round = 0; calm < 8; ++round) {
        if (round > 200) {
            ADD_FAILURE() << "the farm does not come to rest";
            break;
        }
        Wait(0.5f);
        const bool isBusy =
            IsDialogOpenOrQueued() || Here().CheckBuildNowObjects() || !Here().CheckAllActionAfterBuildComplete();
        calm = isBusy ? 0 : calm + 1;
        if (!IsDialogOpenOrQueued()) continue;
        Tap(WayOn());
    }
    return seen;
}

}  // namespace farm
