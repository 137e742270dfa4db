/*
 * Runs a build offer from closed button to open panel to the drag that pays for it. Opening and
 * closing are chains of callbacks: `Open` moves the button to the panel and then unfolds the rest,
 * `Close` folds the panel and then brings back the button and its ring. `Show`, `Hide` and `Close`
 * share `Fold`, which ends the open state and any drag. `Update` counts down the time lock and,
 * while input is taken, turns presses into drags or a close.
 */
#include "farm/builder/BuilderObject.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "farm/Home.h"
#include "farm/builder/BuilderButton.h"
#include "farm/builder/DescriptionPanel.h"
#include "farm/builder/DirectionArrow.h"
#include "farm/builder/DragGuide.h"
#include "farm/builder/DragObject.h"
#include "farm/builder/DragTarget.h"
#include "farm/locations/Location.h"
#include "frame/TextManager.h"
#include "frame/extensions/Transform.h"
#include "state/User.h"
#include "state/farm/LocationObjectSettings.h"

namespace farm {

REGISTER_COMPONENT(BuilderObject);

namespace {

constexpr float MaxDragDistance = 1000;

bool IsPointerOver(const Component& part) {
    return frame::CheckMouseClickOnObject(part.GetNode());
}

}  // namespace

void BuilderObject::Describe(Fields& fields) {
    fields("canvas", _canvas);
    fields("dummyToBuilderButton", _dummyToBuilderButton);
    fields("descriptionPanel", _descriptionPanel);
    fields("readyParticle", _readyParticle);
    fields("dragObject", _dragObject);
    fields("directionArrow", _directionArrow);
    fields("builderButton", _builderButton);
    fields("dragTarget", _dragTarget);
    fields("dragGuide", _dragGuide);
}

void BuilderObject::Init(Location& location, state::LocationObjectSettings& settings, Sprite picture) {
    _location = location;
    LocationObjectSettings = settings;
    Size = GetNode().Size();
    GetNode().SetName("Offer_" + settings.GetName());
    _descriptionPanel->SetLabel(frame::Tr(settings.BuilderTextId()), std::to_string(settings.GetCost()));
    _dragTarget->SetPreview(picture);

    // The type of the settings picks the prefab. An animal's icon takes on the offered picture,
    // while a building keeps the one in its prefab.
    const bool isAnimal = dynamic_cast<state::AnimalSettings*>(&settings);
    Node* icon =
        _dragObject->Init(Prefab(fmt::format("Prefabs/Farms/BuilderObjects/{}", isAnimal ? "Animal" : "Hammer")));
    if (icon && isAnimal) icon->GetInChildren<Image>()->SetSprite(picture);
    // Read after the icon has its final sprite, so the guide shows the same picture.
    if (icon) _dragGuide->SetPicture(icon->GetInChildren<Image>()->GetSprite());

    Bind(_builderButton->GetButton(), {this, &BuilderObject::OnClickBuilderButton});
    UpdateProgress(false, 0);
    Root().User().OnChangeStarCount.Subscribe(this, &BuilderObject::OnChangeStarCount);
}

Node& BuilderObject::StarDummy() const {
    return _descriptionPanel->StarDummy();
}

void BuilderObject::SetSortingLayerAndOrder(std::string_view layer, int order) {
    // The parts of a closed offer stay below the panel of an open one.
    const int step = _isOpen ? 10 : 1;
    // With order 100, an open offer uses 100, 110, 120, 130, 135 and 140. A closed one uses 100 to
    // 104, where the guide shares 103 with the particles because half of 1 rounds to 0.
    _canvas->SetSortingLayerAndOrder(layer, order);
    _descriptionPanel->SetSortingLayerAndOrder(layer, order + step);
    _builderButton->SetSortingLayerAndOrder(layer, order + 2 * step);
    _readyParticle->SetSortingLayerAndOrder(layer, order + 3 * step);
    _dragGuide->SetSortingLayerAndOrder(layer, order + 3 * step + step / 2);
    _dragObject->SetSortingLayerAndOrder(layer, order + 4 * step);
}

float BuilderObject::GetProgress() const {
    const int cost = LocationObjectSettings->GetCost(), stars = Root().User().GetCountStar();
    if (cost <= 0 || stars <= 0) return 0;
    // With a cost of 20, 19 stars would give 0.95 and are held at 0.9, while 20 give exactly 1.
    // Other methods compare with 1 to tell whether the offer is ready.
    return stars >= cost ? 1 : std::min(static_cast<float>(stars) / static_cast<float>(cost), 0.9f);
}

void BuilderObject::OnChangeStarCount(bool smoothly) {
    // Changes before the ring is in are skipped; `ShowRing` reads the star count afresh when it
    // finishes.
    if (_isShown) UpdateProgress(smoothly, 0);
}

void BuilderObject::UpdateProgress(bool smoothly, float delay) {
    _builderButton->UpdateProgress(smoothly, GetProgress(), delay);
    _readyParticle->GetNode().SetActive(GetProgress() == 1);
    // An open offer keeps its icon in the open pose, whatever the star count does.
    if (!_isOpen) RestIcon();
}

void BuilderObject::RestIcon() {
    GetProgress() == 1 ? _dragObject->SetReadyStay() : _dragObject->SetCloseStay();
}

bool BuilderObject::NeedLockShow() const {
    const state::User& user = Root().User();
    // The offer stays hidden below level id 3 once "first_build" is set, and below 2 until then.
    return IsLocked() || user.GetCurrentLevelId() < (user.IsHaveFlag("first_build") ? 3 : 2);
}

void BuilderObject::Show(bool smoothly, float delay, Callback onComplete) {
    if (NeedLockShow()) return onComplete();
    _isEnable = true;
    // `Fold` cancels the button's move, and perhaps with it the step that would have cleared this
    // flag. Left set, it would keep `Open` from working.
    _isClosing = false;
    Fold(smoothly);
    _builderButton->MoveToParent(smoothly);
    _builderButton->ShowButton(smoothly, delay);
    ShowRing(smoothly, delay, onComplete);
}

void BuilderObject::ShowRing(bool smoothly, float delay, const Callback& onComplete) {
    const auto fillIn = [this, onComplete] {
        // `Hide` may have come while the ring was growing, so the offer counts as shown only if it
        // is still enabled. `onComplete` runs either way.
        _isShown = _isEnable;
        if (_isShown) UpdateProgress(true, 0.1f);
        onComplete();
    };
    _builderButton->ShowProgress(smoothly, delay, {this, fillIn});
}

void BuilderObject::Hide(bool smoothly, float delay, Callback onComplete) {
    // Unlike a refused `Show`, a locked `Hide` does not run `onComplete`.
    if (IsLocked()) return;
    _isEnable = _isShown = _isClosing = false;
    Fold(smoothly);
    _readyParticle->GetNode().SetActive(false);
    _builderButton->HideButton(smoothly, delay, std::move(onComplete));
}

void BuilderObject::Remove() {
    // Cleared first, because `Hide` does nothing under a lock and the node would then never be
    // destroyed.
    _remainingTimeLockState = 0;
    Hide(true, 0, {this, [this] { GetNode().Destroy(); }});
}

void BuilderObject::SetOpen(bool isOpen) {
    _isOpen = isOpen;
    // Setting the same base order again spreads the parts with the step that fits the new state.
    SetSortingOrder(GetSortingOrder());
}

void BuilderObject::Open(bool smoothly) {
    if (_isClosing || IsLocked()) return;
    SetOpen(true);
    _descriptionPanel->UpdateAvailablePositionPanel();
    _directionArrow->SetOpenStay();

    // Runs once the button has reached the panel. `_isUnfolded` is set here and not in `SetOpen`,
    // so the guide does not start while the button is still on its way.
    const auto unfold = [this, smoothly] {
        const Vec2 target = _dragTarget->GetNode().Position();
        _dragObject->UpdateRotation(target);
        _directionArrow->UpdateRotation(target);
        _isUnfolded = true;
        _dragObject->SetOpenStay();
        _directionArrow->Show(smoothly);
        _dragTarget->Show(smoothly);
        _descriptionPanel->Show(smoothly);
    };
    _builderButton->SetPressFeedback(false);
    _builderButton->HideProgress(smoothly);
    _builderButton->Attach(_descriptionPanel->DummyToBuilderButton());
    _builderButton->SetScaleButton(1.2f, smoothly);
    _builderButton->MoveToParent(smoothly, {this, unfold});
    _location->OpenBuilderObject(*this);
}

void BuilderObject::Close(bool smoothly) {
    if (LockClosed || IsLocked()) return;
    // Stays set until the button is back in place, so a click on the way does not open the offer
    // again.
    _isClosing = true;
    const auto settle = [this, smoothly] {
        _isClosing = false;
        ShowRing(smoothly, 0, {});
    };
    const auto goBack = [this, smoothly, settle] {
        _builderButton->SetScaleButton(1, smoothly);
        _builderButton->MoveToParent(smoothly, {this, settle});
    };
    Fold(smoothly, {this, goBack});
}

/// Every way out of the open state comes through here, so the location always hears of it.
void BuilderObject::Fold(bool smoothly, const Callback& onFolded) {
    SetOpen(false);
    _isUnfolded = false;
    // The icon is sent back only if a drag was under way.
    if (std::exchange(_dragNow, false)) _dragObject->MoveBack();
    RestIcon();
    _builderButton->SetPressFeedback(true);
    _builderButton->Attach(*_dummyToBuilderButton);
    _dragTarget->Hide(smoothly);
    _directionArrow->Hide(smoothly);
    // The panel's hiding carries `onFolded`, so `Close` moves the button back only after that.
    _descriptionPanel->Hide(smoothly, onFolded);
    if (_location) _location->CloseBuilderObject(*this);
}

void BuilderObject::UpdateGuide() {
    const bool guides = GuideTheDrag && _isUnfolded && !_dragNow && !LockDrag;
    // Acts on a change alone; otherwise the arrow's animation would be started again on each
    // update.
    if (guides == _dragGuide->IsShown()) return;
    _dragGuide->SetShown(guides);
    // Its trail takes the small arrow's place.
    if (_isUnfolded) guides ? _directionArrow->Hide(true) : _directionArrow->Show(true);
}

bool BuilderObject::TakesInput() const {
    if (!_isEnable || LockDrag) return false;
    // An open or queued dialog blocks the offer, except when a tutorial dialog is among them,
    // since the tutorial may need the player to use it.
    const bool isCovered = IsDialogOpenOrQueued() && !Root().DialogsController().IsHaveDialog(ui::TypeDialog::Tutorial);
    return !isCovered && TheBoard().IgnoreTimeLeft() <= 0;
}

bool BuilderObject::GameObjectClickHandler(Node* selectedObj) {
    return Interactable::GameObjectClickHandler(selectedObj) && TakesInput();
}

void BuilderObject::Update() {
    Interactable::Update();
    // The lock runs down even while input is refused.
    if (IsLocked()) _remainingTimeLockState -= Time::Delta();
    UpdateGuide();
    if (!TakesInput()) {
        // The release would go unseen, and leave the icon stuck to the pointer.
        if (std::exchange(_dragNow, false)) _dragObject->MoveBack();
        return;
    }
    if (_isOpen && Input::WentDown()) OnPress();
    if (_dragNow) FollowPointer();
}

void BuilderObject::OnPress() {
    // Reading the flag also clears it, so a drag that was cut short spares the offer from one
    // outside press, not from the next.
    const bool wasDragCutShort = std::exchange(_wasDragDistanceExceeded, false);
    if (IsPointerOver(*_dragObject)) {
        _dragNow = true;
        _startDragPosition = Input::Position();
        _dragObject->SetCloseStay();
    } else if (!wasDragCutShort && !IsPointerOver(*_builderButton)) {
        Close(true);
    }
}

void BuilderObject::FollowPointer() {
    _dragObject->SetPosition(Input::Position());
    _wasDragDistanceExceeded = glm::distance(Input::Position(), _startDragPosition) > MaxDragDistance;
    // Going more than 1000 from where the press began counts as letting go, even with the pointer
    // still down.
    if (_wasDragDistanceExceeded || !Input::IsDown()) Drop();
}

void BuilderObject::Drop() {
    _dragNow = false;
    _dragObject->SetOpenStay();
    _directionArrow->SetOpenStay();

    const Node& icon = _dragObject->GetNode();
    bool isPaid = false;
    // The icon's center must be within half its width of the target: an icon 120 wide has to come
    // closer than 60. `isPaid` stays false on a miss or if the owner does not set it, and the icon
    // then goes back.
    if (glm::distance(icon.Position(), _dragTarget->GetNode().Position()) < icon.Size().x / 2) OnDragComplete(isPaid);
    isPaid ? _dragObject->SnapTo(_dragTarget->GetNode()) : _dragObject->MoveBack();
}

}  // namespace farm
