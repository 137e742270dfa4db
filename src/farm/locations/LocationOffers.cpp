/*
 * Decides which objects are on offer and runs their builders from creation to the end of a
 * purchase. Offers are shown only while the board is enabled, no dialog is open or queued and no
 * object has an action left from its build. The list of open builders controls the side HUD:
 * opening one hides it, and it returns once none is open and nothing else is going on. A finished
 * purchase leads back to creating builders, as it may have made new objects available.
 */
#include "farm/Home.h"
#include "farm/animals/Animal.h"
#include "farm/builder/BuilderObject.h"
#include "farm/locations/Location.h"
#include "farm/objects/BuildObject.h"
#include "frame/audio/SoundManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "state/User.h"
#include "state/farm/FarmSettings.h"

namespace farm {

std::vector<Ref<LocationObject>> Location::GetLocationObjectsAvailableForBuild() const {
    auto offered = _objects;
    std::erase_if(offered, [this](const auto& object) {
        const auto settings = object->GetObjectSettings();
        // Settings are tested first, because the last check dereferences them.
        return !settings || object->IsBuilt() || !LocationSettings->IsObjectAvailableToAdd(*settings);
    });
    return offered;
}

std::vector<Ref<LocationObject>> Location::GetLocationObjectsAtAnAffordablePrice() const {
    auto offered = GetLocationObjectsAvailableForBuild();
    std::erase_if(offered, [](const auto& object) {
        // GetCost can be read without a null check here, since the list above holds no object
        // without settings.
        return !Root().User().IsHaveCountStar(object->GetObjectSettings()->GetCost());
    });
    return offered;
}

std::vector<Ref<BuilderObject>> Location::GetAllBuilderObjects() const {
    std::vector<Ref<BuilderObject>> builders;
    for (const auto& object : _objects) {
        if (object->BuilderObject) builders.push_back(object->BuilderObject);
    }
    return builders;
}

bool Location::CheckAllActionAfterBuildComplete() const {
    // Also true for a location without objects.
    return std::ranges::all_of(_objects, &LocationObject::CheckCompleteAllActionsAfterBuild);
}

bool Location::CheckBuildNowObjects() const {
    return std::ranges::any_of(_buildObjects, &BuildObject::BuildNow);
}

void Location::CreateBuilderForAvailableLocationObjects() {
    for (const auto& object : GetLocationObjectsAvailableForBuild()) object->CreateBuilder();
    // New builders appear only if the checks in ShowBuilders pass; otherwise they wait for a later
    // call.
    ShowBuilders(0);
}

/// The first two offers come with a tutorial, and wait for the screen to settle.
float Location::GetDelayForShowBuilders(float delay) const {
    const state::User& user = Root().User();
    const bool isFirstEnable = TheBoard().IsFirstEnable;
    // With a delay of 0.5, this gives 1.3 on the first enable and 1.8 afterwards. The first enable
    // ignores the delay passed in.
    if (!user.IsHaveFlag("first_build") && user.GetCurrentLevelId() == 2) return isFirstEnable ? 1.3f : delay + 1.3f;
    if (!user.IsHaveFlag("buying_dog") && user.GetCurrentLevelId() == 3) return isFirstEnable ? 0.9f : delay + 0.7f;
    return delay;
}

void Location::ShowBuilders(float delay) {
    // Callers may call this at any time: when a condition fails, nothing is shown and no retry is
    // set up.
    if (!TheBoard().IsEnable || IsDialogOpenOrQueued() || !CheckAllActionAfterBuildComplete()) return;
    for (const auto& builder : GetAllBuilderObjects()) {
        // One that has been paid for stays as it is until its stars arrive.
        if (builder->LockDrag) continue;
        // From a delay of 0 the builders start at 0, 0.2, 0.4 and so on. One skipped above takes
        // no slot, so it leaves no gap.
        builder->Show(true, delay);
        delay += 0.2f;
    }
}

void Location::HideBuilders(float delay) {
    for (const auto& builder : GetAllBuilderObjects()) {
        // Unlike ShowBuilders, this has no conditions and does not pass over locked builders.
        builder->Hide(true, delay);
        delay += 0.1f;
    }
}

void Location::UpdateSafePositionBuilders() {
    for (const auto& object : _objects) object->UpdateSafePositionBuilder();
}

void Location::OpenBuilderObject(BuilderObject& builderObject) {
    // A repeated report of the same builder would otherwise be listed, announced and counted in
    // analytics twice.
    if (std::ranges::count(_openBuilderObjects, Ref(builderObject)) > 0) return;
    _openBuilderObjects.emplace_back(builderObject);
    OnOpenBuilderObject(builderObject);
    Root().AnalyticsManager().CustomEvent("open_builder_object",
                                          {{"farm_id", std::to_string(LocationSettings->ParentFarmSettings().Id())},
                                           {"location_id", std::to_string(LocationSettings->Id())},
                                           {"object_name", builderObject.LocationObjectSettings->GetName()}});
    Home().HideLeftAndRightHud(true, 0);
}

void Location::CloseBuilderObject(BuilderObject& builderObject) {
    // A builder that was not listed as open changes nothing, so its report cannot bring the HUD
    // back.
    if (std::erase(_openBuilderObjects, Ref(builderObject)) == 0) return;
    // The erase above comes first, so that the last builder to close no longer counts as open. A
    // story or a BuildNow building keeps the HUD away.
    if (TheBoard().IsEnable && !TheBoard().IsStoryOnShow() && !CheckBuildNowObjects() && !IsAnyBuilderOpen()) {
        Home().ShowLeftAndRightHud(true, 0);
    }
}

void Location::OnStartBuildObject(float ignoreTime) {
    Root().SoundManager().PlaySound("buildings");
    TheBoard().SetIgnoreTime(ignoreTime);
    // Every animal is told, active or not.
    for (const auto& animal : _animals) animal->MakeWayForBuilding();
}

void Location::AllActionAfterBuildObjectComplete(BuildObject& buildObject) {
    // Animals come to look only while the board is enabled; the purchase is finished in either
    // case.
    if (TheBoard().IsEnable) MoveAnimalsToBuildObject(buildObject);
    FinishPurchase();
}

void Location::FinishPurchase() {
    // Runs before the checks below, so newly available objects get their builders even when the
    // rest is put off.
    CreateBuilderForAvailableLocationObjects();
    // During a level the checks on return catch up; during another build, its own end does.
    if (!TheBoard().IsEnable || CheckBuildNowObjects() || !CheckAllActionAfterBuildComplete()) return;
    Home().ShowLeftAndRightHud(true, 0);
    // Reached only when no building has BuildNow set and all actions after builds are complete.
    TheBoard().CheckLocationComplete(0);
    TheBoard().CheckComingSoon();
}

}  // namespace farm
