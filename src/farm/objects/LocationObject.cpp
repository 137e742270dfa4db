/*
 * Carries what buildings and animals share: the builder widget, the purchase, and the steps that
 * follow it. Dragging the widget to its end calls TryBuildObject, which pays, lists the steps that
 * are due and sends off the stars; their arrival hands over to the derived class. Steps sit in
 * _postBuildActions as false until reported complete, and PlayNextActionAfterBuild decides what
 * comes next. Attach has to run before anything that uses the location or the settings.
 */
#include "farm/objects/LocationObject.h"

#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "farm/Home.h"
#include "farm/builder/BuilderObject.h"
#include "farm/locations/Location.h"
#include "state/User.h"
#include "state/farm/FarmSettings.h"
#include "ui/panels/StarPanel.h"

namespace farm {

void LocationObject::Describe(Fields& fields) {
    fields("animator", _animator);
    fields("icon", _icon);
}

void LocationObject::OnCreate() {
    _animator->SetKeepStateOnDisable(true);
}

void LocationObject::OnDestroy() {
    // The widget hangs in the home screen, so it would outlive the location.
    if (BuilderObject) BuilderObject->GetNode().Destroy();
}

void LocationObject::Attach(Location& location, Ref<state::LocationObjectSettings> settings) {
    _parentLocation = location;
    _settings = std::move(settings);
}

std::string LocationObject::GetName() const {
    return ToLower(GetNode().Name());
}

bool LocationObject::IsBuilt() const {
    // An object without settings counts as not built.
    return _settings &&
           _settings->ParentLocationSettings().ParentFarmSettings().CheckIfObjectHasBeenAddedInLocation(*_settings);
}

void LocationObject::CreateBuilder() {
    if (BuilderObject) return;
    BuilderObject = Prefab("Prefabs/Farms/BuilderObjects/BuilderObject").Instantiate<farm::BuilderObject>();
    // The widget may fail to load, so the methods that can run without one test for it first.
    if (!BuilderObject) return;
    BuilderObject->Init(*_parentLocation, *_settings, _icon);
    BuilderObject->Hide(false, 0);
    // The outcome goes back to the widget through the reference.
    BuilderObject->OnDragComplete = {this, [this](bool& isPaid) { isPaid = TryBuildObject(); }};
    Home().AddBuilderObjects(*BuilderObject, BuilderAnchor());
}

void LocationObject::UpdateSafePositionBuilder() {
    if (!BuilderObject) return;
    BuilderObject->GetNode().SetLocalPosition(Home().GetSafePositionForBuilder(*BuilderObject, BuilderAnchor()));
}

void LocationObject::RemoveBuilder() {
    // The member is emptied before the removal, so anything called from there finds no builder,
    // and CreateBuilder can make a new one.
    if (const auto builder = std::exchange(BuilderObject, {})) builder->Remove();
}

// Nothing is listed or locked until the purchase has gone through; a refusal closes the widget and
// leaves the steps untouched.
bool LocationObject::TryBuildObject() {
    state::User& user = Root().User();
    const bool isAnimal = dynamic_cast<state::AnimalSettings*>(_settings.Get());
    if (!(isAnimal ? user.BuyAnimal(*_settings) : user.BuildObject(*_settings))) {
        BuilderObject->Close(true);
        TheBoard().OpenPlayToBuildFarm();
        return false;
    }

    // The steps are due from now on, so that nothing slips in while the stars fly.
    OnPaid();
    if (IsConversationDue()) AddPostBuildAction(PostBuildAction::PersonDialog);
    // The widget stays until the stars arrive, since they start from it, and must not be dragged
    // into a second purchase meanwhile.
    BuilderObject->LockDrag = true;
    const auto arrive = [this] {
        // The derived class goes first, so building has begun by the time the widget leaves.
        OnStarsArrived();
        RemoveBuilder();
    };
    TheBoard().SetIgnoreTime(
        Home().StarPanel->StartFlyStar(BuilderObject->StarDummy(), _settings->GetCost(), {this, arrive}));
    return true;
}

bool LocationObject::CheckCompleteAction(PostBuildAction action) const {
    const auto step = _postBuildActions.find(action);
    // A step that was never listed counts as complete, so callers need not know which ones apply.
    return step == _postBuildActions.end() || step->second;
}

bool LocationObject::CheckCompleteAllActionsAfterBuild() const {
    return std::ranges::all_of(_postBuildActions, [](const auto& step) { return step.second; });
}

void LocationObject::OnCompleteActionPostBuild(PostBuildAction action) {
    // Ignores steps that are not listed or already done, so a repeated report cannot advance the
    // sequence twice.
    if (CheckCompleteAction(action)) return;
    _postBuildActions[action] = true;
    PlayNextActionAfterBuild();
}

// Runs again after each completed step. With a keepsake and a conversation due, closing the
// keepsake leads to StartConversation; when that ends, both are true, the list is emptied and the
// object reports that it is finished.
void LocationObject::PlayNextActionAfterBuild() {
    using enum PostBuildAction;
    // Both of these are started elsewhere, so here it only waits; the one that ends last calls
    // back.
    if (!CheckCompleteAction(FoundObject) || !CheckCompleteAction(GettingAnimalDialog)) return;
    if (!CheckCompleteAction(PersonDialog)) return StartConversation();
    // Emptied before the hook runs, so the hook finds no old steps.
    _postBuildActions.clear();
    OnAllActionsComplete();
}

bool LocationObject::IsConversationDue() const {
    const std::string& name = _settings->PersonsDialog();
    return !name.empty() && !Root().User().IsHaveFlag(name);
}

void LocationObject::StartConversation() {
    const Callback done{this, [this] { OnCompleteActionPostBuild(PostBuildAction::PersonDialog); }};
    // Asked again, because the flag may have been set between the payment and now.
    if (!IsConversationDue()) return done();
    // Set before opening, so the conversation counts as shown even if it cannot be opened.
    Root().User().SetFlag(_settings->PersonsDialog(), "shown");
    // A conversation that cannot be made must not hold up the location, whatever else is open.
    if (!TheBoard().OpenPersonsDialog(_settings->PersonsDialog(), 0, done)) done();
}

float LocationObject::PlayAnimation(const std::string& clipName, float speed, bool smoothly, Callback onComplete) {
    // A trigger left from an earlier call could otherwise start its clip in place of this one.
    _animator->ResetAllTriggers();
    if (smoothly) {
        _animator->SetTrigger(clipName);
    } else {
        _animator->Play(clipName);
    }
    // A clip of 3 seconds at speed 1.5 ends after 2. The speed must not be zero, and it affects
    // only this sum: setting the animator's own speed is up to the override.
    const float length = _animator->ClipLength(clipName) / speed;
    // Completion comes from a timer, not from the animator. Starting another clip replaces the
    // timer, and the earlier callback is then never called.
    _animationLtd = DelayedCall(this, length, std::move(onComplete));
    return length;
}

}  // namespace farm
