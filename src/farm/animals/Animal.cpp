/*
 * Sets an animal up, makes it appear and brings it into its location. `Init` records its starting
 * place and the borders of its walks, then leaves it hidden or ready to act on the first `Update`.
 * A bought one is offered to its dialog by `OnStarsArrived`, and `DropToLocation` later glides it
 * to the ground. During the drop `DropNow` keeps it from being tapped and from counting as about.
 */
#include "farm/animals/Animal.h"

#include "dialogs/guide/GettingAnimalDialog.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "farm/Home.h"
#include "farm/locations/Location.h"
#include "farm/navigation/NavigationMap.h"
#include "farm/objects/InteractionPoint.h"
#include "farm/objects/ObjectSorter.h"
#include "farm/objects/Territory.h"
#include "frame/extensions/Lists.h"
#include "state/farm/LocationObjectSettings.h"

namespace farm {

REGISTER_COMPONENT(Animal);

namespace {
constexpr float AppearTime = 0.4f;
constexpr float DropTime = 1;
}  // namespace

void Animal::Describe(Fields& fields) {
    LocationObject::Describe(fields);
    fields("root", _root);
    fields("objectSorter", _objectSorter);
    fields.Optional("territory", _territory);
    fields("pointsForInteraction", _pointsForInteraction);
    fields("fixedScale", _fixedScale);
    fields("scaleToGettingDialog", _scaleToGettingDialog);
    fields("shiftToGettingDialog", _shiftToGettingDialog);
}

void Animal::Init(Location& parentLocation, Ref<state::AnimalSettings> animalSettings) {
    Attach(parentLocation, animalSettings);
    AnimalSettings = animalSettings;
    // Taken before anything moves the animal: the drop returns it to this parent, and may need the
    // position and scale again.
    _initParent = GetNode().Parent();
    _initPosition = Position();
    _initScale = GetNode().LocalScale().x;
    SizeProjection = GetNode().Size();
    const Rect area = _territory ? _territory->TerritoryRect : parentLocation.AnimalContainerRect;
    // These bound the animal's position, so the area shrinks by half the footprint on each side: 0
    // to 100 with a footprint of 30 leaves 15 to 85. Fractions are cut off towards zero.
    _bordersMovement = {glm::trunc(area.min + SizeProjection / 2.f), glm::trunc(area.max - SizeProjection / 2.f)};

    std::vector<std::string> clips = _animator->ClipNames();
    std::erase_if(clips, [](const std::string& clip) { return clip.find("fun_") == std::string::npos; });
    _funAnimations = {std::move(clips), true};

    // Placing it and choosing a behaviour wait for the first `Update`. In view mode the flag stays
    // false, so a built animal is hidden as well and `ViewArrival` does both instead.
    _needActionAfterInit = IsBuilt() && !parentLocation.ViewMode;
    SetPresent(_needActionAfterInit);
}

void Animal::ViewArrival() {
    // Shrunk to nothing before it is switched on, so that it is not seen at full size before it
    // has been placed.
    HideScaleRoot(false);
    ActivateAnimal();
    PutToAvailablePlace();
    PlayRandomBehavior();
    ShowScaleRoot({1, 1}, true);
}

void Animal::SetPresent(bool isPresent) {
    IsActive = isPresent;
    GetNode().SetActive(isPresent);
}

void Animal::Update() {
    // Time spent in dialogs does not use up the beginner's time.
    if (IsBeginner() && !IsDialogOpenOrQueued()) _remainingBeginnerTime -= Time::Delta();
    if (std::exchange(_needActionAfterInit, false)) {
        PutToAvailablePlace();
        PlayRandomBehavior();
    }
}

void Animal::PutToAvailablePlace() {
    Halt();
    // An animal with a territory stays where it is, as does one for which no free cell is found.
    if (!_territory) {
        const auto cells = NavigationMap(*this).GetAvailablePositionsForAnimal(_bordersMovement, 0.7f, false);
        if (!cells.empty()) GetNode().SetLocalPosition(frame::RandomItem(cells));
    }
    // The node may have been moved without walking, so the route has to be told where it now
    // stands.
    MovementRoute.SetPosition(Position());
    UpdateStateMoving();
}

void Animal::HideScaleRoot(bool smoothly, Callback onComplete) {
    // Scales `_root` and not the node, whose own scale depends on the place where the animal
    // stands.
    _scaleRootLtd.Play(TweenScale(*_root, 0.f, AppearTime).Eased(Ease::InBack).Then(onComplete), smoothly);
}

void Animal::ShowScaleRoot(Vec2 scale, bool smoothly, Callback onComplete) {
    _scaleRootLtd.Play(TweenScale(*_root, scale, AppearTime).Eased(Ease::OutBack).Then(onComplete), smoothly);
}

void Animal::OnStarsArrived() {
    // Once open, the dialog takes over. If it does not open, the animal is attached right away.
    if (Root().DialogsController().Open<dialogs::GettingAnimalDialog>(ui::TypeDialog::GettingAnimal, 0.5f, *this))
        return;
    _parentLocation->AttachAnimalToLocation(*this);
}

void Animal::OnAllActionsComplete() {
    _parentLocation->MoveAnimalsToAnimal(*this);
    _parentLocation->AllActionAfterBuildAnimalComplete();
}

Vec2 Animal::ChooseDropPosition() const {
    if (!AnimalSettings->CanMove()) return _initPosition;
    const Vec2 entrance = _parentLocation->CreatePositionToAnimal().LocalPosition();
    const auto cells = NavigationMap(*this).GetAvailablePositionsForAnimal(_bordersMovement, 0.01f, false);
    if (cells.empty()) return _initPosition;
    // Takes the free cell nearest to the entrance: with the entrance at (0, 0), the cell (3, 4) at
    // distance 5 beats (6, 0) at 6.
    return std::ranges::min(cells, {}, [&](Vec2 cell) { return glm::distance(cell, entrance); });
}

void Animal::DropToLocation(Callback onComplete) {
    DropNow = true;
    ActivateAnimal();
    // Has to precede the choice of position, which is local to this parent.
    AttachToParent(*_initParent);
    const Vec2 position = ChooseDropPosition();
    // The route starts from the landing place at once, although the node gets there a second
    // later.
    MovementRoute.SetPosition(position);

    // The flags are released before the caller is told, so `onComplete` finds an animal that can
    // walk and be tapped, unless its interaction is blocked.
    const auto land = [this, onComplete] {
        InLocation = IsPlay = true;
        DropNow = false;
        UpdateStateMoving();
        onComplete();
    };
    // A fixed scale is the one recorded by `Init`; otherwise it follows from the height of the
    // landing place.
    const float scale = _fixedScale ? _initScale : _parentLocation->GetScaleByYPosition(position.y);
    _scaleLtd = TweenScale(GetNode(), scale, DropTime).Eased(Ease::OutCubic);
    _scaleRootLtd = TweenScale(*_root, 1.f, DropTime).Eased(Ease::OutCubic);
    // The three tweens take equally long, so landing is tied to this one alone.
    _moveLtd = TweenMoveLocal(GetNode(), position, DropTime).Eased(Ease::OutCubic).Then(this, land);
    _moveLtd.OnUpdate({this, [this](float) { UpdateStateMoving(); }});
}

}  // namespace farm
