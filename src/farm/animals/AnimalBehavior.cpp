/*
 * Decides what an animal does next and links the steps with callbacks. A new choice halts the
 * animal, then leads to a visit, a roaming walk, a clip on the spot or a plain stay. Clips and
 * waits share `_behaviorLtd`, while walks go through the route methods, which take the follow-up
 * step as their callback.
 */
#include "engine/core/Strings.h"
#include "farm/animals/Animal.h"
#include "farm/locations/Location.h"
#include "farm/navigation/NavigationMap.h"
#include "farm/objects/InteractionPoint.h"
#include "frame/extensions/Lists.h"
#include "state/farm/LocationObjectSettings.h"

namespace farm {

namespace {
constexpr float GreetingDistance = 150;
}

// A beginner just stays for its remaining time. An animal that may not move plays a clip where it
// stands. Roaming is the fallback when no point is enabled or the draw goes against a visit.
void Animal::PlayRandomBehavior() {
    Halt();
    if (IsBeginner()) return StayFor(_remainingBeginnerTime);
    if (!AnimalSettings->CanMove() || !_parentLocation->CheckAvailableMoveAnimal()) return PlayBehavior();

    const auto points = AvailablePointsForInteraction();
    if (!points.empty() && frame::TrueOrFalse()) return Visit(frame::RandomItem(points));
    BuildRouteAndStartMove({});
}

void Animal::PlayBehavior() {
    const Callback rest{this, [this] { StayFor(_animator->ClipLength("stay")); }};
    // Without `RandomPlayFun` the draw is not even made, and the fun clip plays before the rest.
    if (AnimalSettings->RandomPlayFun() && !frame::TrueOrFalse()) return rest();
    Perform(_funAnimations.Next(), rest);
}

void Animal::Perform(const std::string& clip, const Callback& onComplete) {
    SetSpeedAnimation(1);
    // `PlayAnimation` returns the delay after which `onComplete` runs. The speed is reset above
    // because a hurried walk may have left it at 2.
    _behaviorLtd = DelayedCall(this, PlayAnimation(clip, 1, true), onComplete);
}

void Animal::PlayStay(float time, const Callback& onComplete) {
    Halt();
    PlayAnimation("stay", 1, true);
    _behaviorLtd = DelayedCall(this, time, onComplete);
}

void Animal::StayFor(float time) {
    PlayStay(time, ThenChooseAnew());
}

void Animal::Play() {
    // `IsAbout` is tested first, so a refused call leaves `IsPlay` unset. A second call while
    // playing does not restart the behavior.
    if (IsAbout() && !std::exchange(IsPlay, true)) PlayRandomBehavior();
}

void Animal::Pause() {
    if (!IsAbout()) return;
    IsPlay = false;
    PlayStay(0, {});
}

void Animal::OnEnableAnimalContainer() {
    if (IsAbout()) PlayRandomBehavior();
}

void Animal::OnClick() {
    if (!IsEnabledInteraction()) return;
    // Pausing keeps the route, and the state afterwards tells `carryOn` whether there was a walk
    // to resume.
    PauseMove();
    const auto carryOn = [this] {
        MovementState == farm::MovementState::Pause ? ContinueMove() : PlayRandomBehavior();
    };
    Perform(_funAnimations.Next(), {this, carryOn});
}

std::vector<Ref<InteractionPoint>> Animal::AvailablePointsForInteraction() const {
    auto points = _pointsForInteraction;
    std::erase_if(points, [](const auto& point) { return !point->IsEnable; });
    return points;
}

// The visit has four legs: a planned route to the safe point, a straight step to the spot, the
// clip, and a straight step back. They are declared last to first, as each one captures the next.
void Animal::Visit(Ref<InteractionPoint> point) {
    const Vec2 safe = GetNode().ToParentSpace(point->SafePoint().Position());
    const Vec2 spot = GetNode().ToParentSpace(point->GetNode().Position());

    const Callback leave{this, [this, safe] { MoveToAnUnsafePoint(safe, ThenChooseAnew(), Pace::Walk); }};
    const auto act = [this, point, leave] {
        // The name of the point's node is also the name of the clip; the object plays it in lower
        // case.
        const std::string& clip = point->GetNode().Name();
        if (point->NeedPlayAction()) point->LocationObject->PlayAnimation(ToLower(clip), 1, true);
        Perform(clip, leave);
    };
    const auto approach = [this, spot, act] { MoveToAnUnsafePoint(spot, {this, act}, Pace::Walk); };
    BuildRouteToPositionAndStartMove(safe, {this, approach}, Pace::Walk, Errand::None);
}

void Animal::MoveToBuildObject(const InteractionPoint& interactionPoint) {
    if (!IsAbout() || !AnimalSettings->CanMove()) return;
    GoAndLook(GetNode().ToParentSpace(interactionPoint.GetNode().Position()),
              GetNode().ToParentSpace(interactionPoint.LocationObject->GetNode().Position()), Errand::BuildObject);
}

void Animal::MoveToAnimal(const Animal& targetAnimal) {
    const Vec2 target = targetAnimal.Position();
    // The stop is measured from the target back towards this animal: with the target at x 500 and
    // the animal at 0, it walks to 350.
    GoAndLook(MoveTowards(target, Position(), GreetingDistance), target, Errand::Animal);
}

void Animal::GoAndLook(Vec2 from, Vec2 at, Errand errand) {
    const auto look = [this, at] {
        // The walk is over by now, so no tween update would turn the animal; the direction is set
        // by hand.
        MovementRoute.UpdateDirection(Position(), at);
        UpdateRotate();
        Perform("look_building", ThenChooseAnew());
    };
    BuildRouteToPositionAndStartMove(from, {this, look}, Pace::Hurry, errand);
}

void Animal::MakeWayForBuilding() {
    // Without a `_territory`, an animal that no longer fits where it stands leaves first. That
    // walk replaces its route, so there is no old path left to test.
    if (!IsAbout() || (!_territory && MoveToSafePlaceIfNeed(Pace::Walk))) return;
    if (MovementState == farm::MovementState::Move &&
        NavigationMap(*this).CheckNeedRebuildPath(MovementRoute.GetUntraveledPath())) {
        PlayRandomBehavior();
    }
}

}  // namespace farm
