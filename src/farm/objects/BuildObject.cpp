/*
 * Takes a building from empty ground to finished, and shows its keepsake on the way. Init sets the
 * resting state; after a purchase the base class calls OnPaid and, once the stars land,
 * OnStarsArrived, which starts the clip and a timer for OnBuildComplete. The keepsake can be
 * revealed by the clip's event or at the clip's end, and _isFoundObjectHidden makes sure it is
 * opened once. Its closing reports back to the base class, which runs the steps that remain.
 */
#include "farm/objects/BuildObject.h"

#include "dialogs/guide/ObjectFoundDialog.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Sorting.h"
#include "farm/Home.h"
#include "farm/locations/Location.h"
#include "farm/objects/FoundObject.h"
#include "farm/objects/InteractionPoint.h"
#include "farm/objects/Territory.h"
#include "state/farm/LocationObjectSettings.h"
#include "ui/items/GameItem.h"

namespace farm {

REGISTER_COMPONENT(BuildObject);

void BuildObject::Describe(Fields& fields) {
    LocationObject::Describe(fields);
    fields("dummyToBuilder", _dummyToBuilder);
    fields.Optional("dummyToFoundObjects", _dummyToFoundObjects);
    fields.Optional("pointForBuildCurveFoundObject", _pointForBuildCurveFoundObject);
    fields("territories", _territories);
    fields("viewPoints", _viewPoints);
    fields("interactionPoints", _interactionPoints);
    fields("polygonColliders", _polygonColliders);
    fields("collidersAlwaysEnabled", _collidersAlwaysEnabled);
    fields("pathToFoundObject", _pathToFoundObject);
    fields.Optional("shadowCanvas", _shadowCanvas);
}

void BuildObject::Init(Location& parentLocation, Ref<state::BuildObjectSettings> settings) {
    // Must come first: IsBuilt reads the settings and SetStanding reads the location.
    Attach(parentLocation, settings);
    const bool isBuilt = IsBuilt() && !parentLocation.ViewMode;
    SetStanding(isBuilt);
    PlayAnimation(isBuilt ? "build_stay" : "no_build_stay", 1, false);
    if (_shadowCanvas) _shadowCanvas->SetSortingLayerAndOrder(parentLocation.CurrentLayer(), 1);
    for (const auto& point : _interactionPoints) point->LocationObject = this;
    for (const auto& point : _viewPoints) {
        point->LocationObject = this;
        // View points work from the start, while interaction points wait for SetStanding to find
        // the building built.
        point->IsEnable = true;
    }
}

// Solid ground and usable points are separate matters: the colliders may be on for an unbuilt
// building, but the interaction points follow isBuilt alone.
void BuildObject::SetStanding(bool isBuilt) {
    // In a replay the animals are about before the buildings rise, and must keep off their ground.
    const bool isSolid = isBuilt || _collidersAlwaysEnabled || _parentLocation->ViewMode;
    for (const auto& collider : _polygonColliders) collider->SetEnabled(isSolid);
    for (const auto& territory : _territories) territory->SetEnablePolygonCollider(isSolid);
    for (const auto& point : _interactionPoints) point->IsEnable = isBuilt;
}

float BuildObject::ViewBuild() {
    SetStanding(true);
    // At speed 1.3 a clip of 2.6 seconds takes 2, and that is the number returned.
    return PlayAnimation("build", 1.3f, false);
}

float BuildObject::PlayAnimation(const std::string& clipName, float speed, bool smoothly, Callback onComplete) {
    _animator->SetSpeed(speed);
    const auto finish = [this, onComplete] {
        // The animator keeps its speed between clips, so it goes back to normal before the
        // caller's completion runs, which may start another clip.
        _animator->SetSpeed(1);
        onComplete();
    };
    return LocationObject::PlayAnimation(clipName, speed, smoothly, {this, finish});
}

void BuildObject::OnPaid() {
    BuildNow = true;
    // Without a keepsake no step is added, and a missing step counts as complete.
    _isFoundObjectHidden = !PathToFoundObject().empty();
    if (_isFoundObjectHidden) AddPostBuildAction(PostBuildAction::FoundObject);
}

void BuildObject::OnStarsArrived() {
    SetStanding(true);
    const float length = PlayAnimation("build", 1, true);
    // Not the clip's own completion, which a visiting animal could cancel by starting another clip.
    DelayedCall(this, length, &BuildObject::OnBuildComplete);
    // Hands over the clip's length only while steps are still outstanding, otherwise 0.
    _parentLocation->OnStartBuildObject(CheckCompleteAllActionsAfterBuild() ? 0 : length);
}

void BuildObject::OnBuildComplete() {
    BuildNow = false;
    // True if there was no keepsake or its dialog has already closed. If the dialog is still open,
    // ShowFoundObject does nothing and the closing moves things on.
    if (CheckCompleteAction(PostBuildAction::FoundObject)) return PlayNextActionAfterBuild();
    ShowFoundObject();  // In case the clip did not ask for it.
}

void BuildObject::OnAllActionsComplete() {
    _parentLocation->AllActionAfterBuildObjectComplete(*this);
}

bool BuildObject::OnAnimationEvent(std::string_view name, std::string_view) {
    if (name != "ShowFoundObject") return false;
    // A keepsake that cannot be shown is given up only when the clip ends.
    if (_isFoundObjectHidden) _isFoundObjectHidden = !OpenFoundObjectDialog();
    return true;
}

void BuildObject::ShowFoundObject() {
    // The flag is cleared whatever happens, as this is the last try. On failure the step is marked
    // done, or the steps after it would wait forever.
    if (std::exchange(_isFoundObjectHidden, false) && !OpenFoundObjectDialog()) {
        OnCompleteActionPostBuild(PostBuildAction::FoundObject);
    }
}

// False means that nothing was opened and no instance is left behind, so the caller may try again.
bool BuildObject::OpenFoundObjectDialog() {
    if (!_dummyToFoundObjects || !_pathToFoundObject) return false;
    auto* found = _pathToFoundObject.Instantiate<FoundObject>(*_dummyToFoundObjects);
    if (!found) return false;
    found->GameItem().SetSortingLayerAndOrder("Dialogs", 1000);
    // Hidden at once, so that it does not appear before the dialog presents it.
    found->Hide(false, 0);

    auto* dialog = Root().DialogsController().Open<dialogs::ObjectFoundDialog>(ui::TypeDialog::ObjectFound, 0, *found,
                                                                               _pointForBuildCurveFoundObject.Get());
    if (!dialog) {
        found->GetNode().Destroy();
        return false;
    }
    // The step ends when the dialog has gone, not when it opens, so a conversation cannot start on
    // top of it.
    dialog->OnHideComplete.Subscribe(this, [this] { OnCompleteActionPostBuild(PostBuildAction::FoundObject); });
    return true;
}

}  // namespace farm
