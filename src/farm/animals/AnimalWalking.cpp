/*
 * Walks an animal along a route with one tween per step. `StartRoute` stores the path and its
 * callback in `MovementRoute`, then `MoveToNextPathStep` and `OnPathStepComplete` take turns until
 * the path is complete. Tween updates refresh sorting, scale, facing and collisions, and a fresh
 * collision replaces the route. `MovementState` decides what halting, pausing and resuming may do.
 */
#include "farm/animals/Animal.h"
#include "farm/locations/Location.h"
#include "farm/navigation/NavigationMap.h"
#include "farm/objects/ObjectSorter.h"
#include "frame/extensions/Lists.h"
#include "state/farm/LocationObjectSettings.h"

namespace farm {

using State = MovementState;

bool Animal::FitsAt(Vec2 position, float footprintScale) const {
    return _parentLocation->CheckAvailabilityPositionForAnimal(*this, position, footprintScale);
}

bool Animal::FitsAlong(Vec2 from, Vec2 to) const {
    return _parentLocation->CheckAvailabilityPathSegmentForAnimal(*this, from, to);
}

std::vector<Vec2> Animal::HerdPositions(bool routeEnds) const {
    std::vector<Vec2> positions;
    for (const auto& animal : _parentLocation->Animals()) {
        positions.push_back(routeEnds ? animal->MovementRoute.GetEndPosition() : animal->Position());
    }
    return positions;
}

void Animal::Halt() {
    _behaviorLtd.Cancel();
    SetSpeedAnimation(1);
    // A standing animal may still have had a behavior callback to cancel, but it has no step under
    // way. A paused one goes on from here, and `ContinueMove` can no longer resume it.
    if (std::exchange(MovementState, State::Stop) == State::Stop) return;
    _moveLtd.Cancel();
    MovementRoute.SetPosition(Position());
}

// Cancels the tween but does not mark the step complete, so `ContinueMove` can head for it again
// from where the animal stands.
void Animal::PauseMove() {
    if (MovementState != State::Move) return;
    MovementState = State::Pause;
    _moveLtd.Cancel();
}

void Animal::ContinueMove() {
    if (MovementState != State::Pause) return;
    // Another clip may have played during the pause, as after a click, so the walk clip has to be
    // started again.
    PlayAnimation("walk", 1, true);
    MoveToNextPathStep();
}

void Animal::BuildRouteAndStartMove(Vec2 searchDirection) {
    Halt();
    if (MoveToSafePlaceIfNeed(Pace::Hurry)) return;
    Path path = NavigationMap(*this).GetPathToMoveAnimal(searchDirection);
    if (path.empty()) return PlayBehavior();
    // Hurrying needs `CanRun` here, so a roaming animal never gets the doubled walk.
    const Pace pace = frame::TrueOrFalse() && AnimalSettings->CanRun() ? Pace::Hurry : Pace::Walk;
    StartRoute(std::move(path), {this, &Animal::PlayBehavior}, pace, Errand::None);
}

void Animal::BuildRouteToPositionAndStartMove(Vec2 position, const Callback& onComplete, Pace pace, Errand errand) {
    Halt();
    // If the animal must first reach a safe place, the requested trip is dropped and `onComplete`
    // with it; the walk to safety carries its own follow-up.
    if (MoveToSafePlaceIfNeed(Pace::Hurry)) return;
    StartRoute(NavigationMap(*this).GetPathToPosition(position), onComplete, pace, errand);
}

void Animal::MoveToAnUnsafePoint(Vec2 point, const Callback& onComplete, Pace pace) {
    Halt();
    // Two points and no `NavigationMap`: the animal goes straight there, even across ground where
    // it would not fit.
    StartRoute({Position(), point}, onComplete, pace, Errand::None);
}

// Returns true when it has taken over the animal, and the caller must then start nothing else.
// That includes the case where no free position is found and the animal plays a clip on the spot.
bool Animal::MoveToSafePlaceIfNeed(Pace pace) {
    if (FitsAt(Position(), 1)) return false;
    if (const auto cell = NavigationMap(*this).GetNearestAvailablePositionFromPoint(Position())) {
        MoveToAnUnsafePoint(*cell, ThenChooseAnew(), pace);
    } else {
        Halt();
        PlayBehavior();
    }
    return true;
}

void Animal::StartRoute(Path path, const Callback& onComplete, Pace pace, Errand errand) {
    // One that cannot run hurries by walking twice as fast.
    const bool hurries = pace == Pace::Hurry, runs = hurries && AnimalSettings->CanRun();
    MovementRoute.SetPath(std::move(path), onComplete, hurries, hurries && !runs ? 2 : 1, errand);
    PlayAnimation(runs ? "run" : "walk", 1, true);
    MoveToNextPathStep();
}

void Animal::MoveToNextPathStep() {
    MovementState = State::Move;
    const Vec2 to = MovementRoute.GetNextPathStep();
    MovementRoute.UpdateDirection(Position(), to);
    const float speed = MovementRoute.IsRun ? AnimalSettings->SpeedRun() : AnimalSettings->Speed();
    // A larger coefficient means a slower step: 300 units at speed 100 with 1.5 take 4.5 seconds.
    // It is read at the end of the step and holds for its whole length.
    const float time = glm::distance(Position(), to) / speed * _parentLocation->GetSpeedCoefficientByYPosition(to.y);
    SetSpeedAnimation(MovementRoute.SpeedAnimation);
    _moveLtd = TweenMoveLocal(GetNode(), to, time)
                   .OnUpdate({this, [this](float) { UpdateStateMoving(); }})
                   .Then(this, &Animal::OnPathStepComplete);
}

void Animal::OnPathStepComplete() {
    MovementRoute.MoveToNextPathStepComplete();
    if (!MovementRoute.CheckPathComplete()) return MoveToNextPathStep();
    // The state changes before the callback runs, because the callback may start a new route and
    // set `Move` again.
    MovementState = State::Stop;
    MovementRoute.MovementCompleted();
}

void Animal::UpdateStateMoving() {
    _objectSorter->UpdateSortingOrder();
    if (!_fixedScale && !DropNow) GetNode().SetLocalScale(_parentLocation->GetScaleByYPosition(Position().y));
    UpdateRotate();
    // Collisions come last, since a bump may replace the route that the lines above still read.
    UpdateCollision();
}

void Animal::UpdateRotate() {
    const float heading = MovementRoute.Direction.x;
    // A purely vertical step has no side to face, so the animal keeps the one it has.
    if (heading == 0 || _facesLeft == (heading < 0)) return;
    _facesLeft = heading < 0;

    // The turn jumps over its middle, where a flat rig would be seen edge on.
    constexpr float HalfTime = 0.15f, Lean = 36;
    const float end = _facesLeft ? 180 : 0, landing = _facesLeft ? 180 - Lean : Lean;
    const auto turn = [this](float degrees) { GetNode().SetLocalRotationY(degrees); };
    const auto finish = [=, this] { _rotateLtd = TweenValue(this, landing, end, HalfTime, turn).Eased(Ease::OutQuad); };
    // Turning left runs from 0 to 36, jumps to 144 and ends at 180. Turning right runs from 180 to
    // 144, jumps to 36 and ends at 0.
    _rotateLtd = TweenValue(this, 180 - end, 180 - landing, HalfTime, turn).Eased(Ease::InQuad).Then(this, finish);
}

bool Animal::CollidesWith(const Animal& other) const {
    const Errand errand = MovementRoute.WhereMove;
    if (&other == this || !other.IsActive || !other.InLocation) return false;
    // Animals on the same errand may overlap, so a crowd heading for one place does not scatter.
    // `Errand::None` gives no such exemption.
    if (errand != Errand::None && errand == other.MovementRoute.WhereMove) return false;
    const auto footprint = [](const Animal& animal) {
        return Rect::Around(animal.Position(), animal.SizeProjection * animal.GetNode().LocalScale());
    };
    return footprint(*this).Overlaps(footprint(other));
}

void Animal::UpdateCollision() {
    auto touching = _parentLocation->Animals();
    std::erase_if(touching, [this](const auto& other) { return !CollidesWith(*other); });
    // Only an animal absent from the last list counts as a bump. Otherwise two overlapping animals
    // would build new routes on each update until they parted.
    const bool bumped = std::ranges::any_of(
        touching, [this](const auto& other) { return std::ranges::count(_collidingAnimals, other) == 0; });
    _collidingAnimals = std::move(touching);
    if (bumped && MovementState == State::Move) BuildRouteAndStartMove(MovementRoute.GetReflectedDirection());
}

}  // namespace farm
