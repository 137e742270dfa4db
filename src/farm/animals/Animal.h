#pragma once

#include "engine/physics/Collider.h"
#include "farm/animals/NamePool.h"
#include "farm/navigation/MovementRoute.h"
#include "farm/navigation/Walker.h"
#include "farm/objects/LocationObject.h"

namespace state {
class AnimalSettings;
}

namespace farm {

class InteractionPoint;
class ObjectSorter;
class Territory;

/// `Pause` is a walk that a tap has interrupted.
enum class MovementState { Stop, Move, Pause };

/// An animal: switched off until it is bought, then roaming its location. Its node's rectangle is its footprint, and
/// its rig faces right. What it chooses to do and how it walks each have their own source file.
class Animal final : public LocationObject, public Walker {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { Halt(); }

    /// In a location in view mode it stays unseen until `ViewArrival`, whatever the profile holds.
    void Init(Location& parentLocation, Ref<state::AnimalSettings> animalSettings);
    void ViewArrival();
    void ActivateAnimal() { SetPresent(true); }
    void DeactivateAnimal() { SetPresent(false); }

    farm::ObjectSorter& ObjectSorter() const { return *_objectSorter; }
    /// Null for one that roams the whole location.
    farm::Territory* Territory() const { return _territory.Get(); }

    // For the dialog that presents it.

    Vec2 ScaleToGettingDialog() const { return _scaleToGettingDialog; }
    Vec2 ShiftToGettingDialog() const { return _shiftToGettingDialog; }
    void AttachToParent(Node& parent) { GetNode().SetParent(parent); }
    void HideScaleRoot(bool smoothly, Callback onComplete = {});
    void ShowScaleRoot(Vec2 scale, bool smoothly, Callback onComplete = {});
    void BlockInteraction(bool enable) { _blockInteraction = enable; }
    void DropToLocation(Callback onComplete);

    // Behaviour

    /// Ends whatever it does and chooses anew, again and again.
    void PlayRandomBehavior();
    void StayFor(float time);
    void Play();
    /// Stands until `Play`.
    void Pause();
    void OnEnableAnimalContainer();
    bool IsEnabledInteraction() const { return IsActive && !_blockInteraction && !DropNow; }
    void OnClick();
    /// A beginner stands still for the others to greet it.
    bool IsBeginner() const { return _remainingBeginnerTime > 0; }
    void SetBeginnerTime(float time) { _remainingBeginnerTime = std::max(_remainingBeginnerTime, time); }
    void MoveToBuildObject(const InteractionPoint& interactionPoint);
    void MoveToAnimal(const Animal& targetAnimal);
    /// Leaves the ground that a new building takes, or a route across it.
    void MakeWayForBuilding();

    // Walking

    void PauseMove();
    void ContinueMove();
    void SetSpeedAnimation(float speed) { _animator->SetSpeed(speed); }

    std::string WalkerName() const override { return GetName(); }
    Vec2 Position() const override { return GetNode().LocalPosition(); }
    Rect BordersMovement() const override { return _bordersMovement; }
    bool FitsAt(Vec2 position, float footprintScale) const override;
    bool FitsAlong(Vec2 from, Vec2 to) const override;
    std::vector<Vec2> HerdPositions(bool routeEnds) const override;

    Ref<state::AnimalSettings> AnimalSettings;
    Vec2 SizeProjection;
    /// Bought and present.
    bool IsActive = true;
    bool DropNow = false;
    bool IsPlay = true;
    /// False while its dialog has it.
    bool InLocation = true;
    farm::MovementState MovementState = farm::MovementState::Stop;
    farm::MovementRoute MovementRoute;

private:
    enum class Pace { Walk, Hurry };

    void Update() override;
    void SetPresent(bool isPresent);
    bool IsAbout() const { return IsActive && InLocation && !DropNow; }
    void PutToAvailablePlace();
    Vec2 ChooseDropPosition() const;
    Vec2 BuilderAnchor() const override { return GetNode().Position(); }
    void OnPaid() override { AddPostBuildAction(PostBuildAction::GettingAnimalDialog); }
    void OnStarsArrived() override;
    void OnAllActionsComplete() override;

    Callback ThenChooseAnew() { return {this, &Animal::PlayRandomBehavior}; }
    void PlayBehavior();
    void Perform(const std::string& clip, const Callback& onComplete);
    void PlayStay(float time, const Callback& onComplete);
    std::vector<Ref<InteractionPoint>> AvailablePointsForInteraction() const;
    void Visit(Ref<InteractionPoint> point);
    void GoAndLook(Vec2 from, Vec2 at, Errand errand);

    /// Stops walking and forgets what it was going to do next.
    void Halt();
    void BuildRouteAndStartMove(Vec2 searchDirection);
    void BuildRouteToPositionAndStartMove(Vec2 position, const Callback& onComplete, Pace pace, Errand errand);
    void MoveToAnUnsafePoint(Vec2 point, const Callback& onComplete, Pace pace);
    bool MoveToSafePlaceIfNeed(Pace pace);
    void StartRoute(Path path, const Callback& onComplete, Pace pace, Errand errand);
    void MoveToNextPathStep();
    void OnPathStepComplete();
    void UpdateStateMoving();
    void UpdateRotate();
    void UpdateCollision();
    bool CollidesWith(const Animal& other) const;

    Ref<Node> _root;
    Ref<farm::ObjectSorter> _objectSorter;
    Ref<farm::Territory> _territory;
    std::vector<Ref<InteractionPoint>> _pointsForInteraction;
    bool _fixedScale = false;
    Vec2 _scaleToGettingDialog{1, 1}, _shiftToGettingDialog;

    TweenSlot _behaviorLtd, _moveLtd, _rotateLtd, _scaleLtd, _scaleRootLtd;
    NamePool _funAnimations;
    Ref<Node> _initParent;
    Vec2 _initPosition;
    float _initScale = 1;
    Rect _bordersMovement;
    bool _facesLeft = false;
    float _remainingBeginnerTime = 0;
    std::vector<Ref<Animal>> _collidingAnimals;
    bool _blockInteraction = false;
    bool _needActionAfterInit = false;
};

}  // namespace farm
