#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Sorting.h"
#include "frame/Interactable.h"

namespace engine {
class ParticleSystem;
}

namespace state {
class LocationObjectSettings;
}

namespace farm {

class BuilderButton;
class DescriptionPanel;
class DirectionArrow;
class DragGuide;
class DragObject;
class DragTarget;
class Location;

/// Offers a building or an animal: a round button that opens into a panel, whose icon is then dragged onto a target.
class BuilderObject final : public frame::Interactable {
public:
    void Describe(Fields& fields) override;
    /// `picture` shows the object on offer.
    void Init(Location& location, state::LocationObjectSettings& settings, Sprite picture);

    /// Shows it closed. When `NeedLockShow` refuses, `onComplete` runs at once.
    void Show(bool smoothly, float delay, Callback onComplete = {});
    void Hide(bool smoothly, float delay, Callback onComplete = {});
    /// Hides it, whatever locks it, and destroys it.
    void Remove();
    void Open(bool smoothly);
    void Close(bool smoothly);
    /// Shown, or on its way to it.
    bool IsEnable() const { return _isEnable; }
    bool IsShown() const { return _isShown; }
    bool IsOpen() const { return _isOpen; }

    /// The fill of the ring, which never looks full while a star is missing.
    float GetProgress() const;
    bool NeedLockShow() const;
    /// For so long it neither shows, hides, opens nor closes. Never shortens a running lock.
    void SetLockStateTime(float delta) { _remainingTimeLockState = std::max(_remainingTimeLockState, delta); }

    void SetSortingLayerAndOrder(std::string_view layer, int order);
    void SetSortingLayer(std::string_view layer) { SetSortingLayerAndOrder(layer, GetSortingOrder()); }
    void SetSortingOrder(int order) { SetSortingLayerAndOrder(GetSortingLayer(), order); }
    std::string GetSortingLayer() const { return _canvas->GetSortingLayer(); }
    int GetSortingOrder() const { return _canvas->GetSortingOrder(); }
    /// Where the paid stars land.
    Node& StarDummy() const;

    Vec2 Size;
    Ref<state::LocationObjectSettings> LocationObjectSettings;
    /// Called when the icon lands on the target. The owner sets the flag if the object was paid for.
    Action<bool&> OnDragComplete;
    bool LockClosed = false;
    /// Set once the object is paid for.
    bool LockDrag = false;
    /// While open and waiting for the drag, it shows the way from the icon to the target.
    bool GuideTheDrag = false;

private:
    void Update() override;
    bool GameObjectClickHandler(Node* selectedObj) override;
    bool IsLocked() const { return _remainingTimeLockState > 0; }
    bool TakesInput() const;
    void UpdateGuide();
    void OnClickBuilderButton() { _isOpen ? Close(true) : Open(true); }
    void OnChangeStarCount(bool smoothly);
    void UpdateProgress(bool smoothly, float delay);
    void RestIcon();
    void SetOpen(bool isOpen);
    void ShowRing(bool smoothly, float delay, const Callback& onComplete);
    void Fold(bool smoothly, const Callback& onFolded = {});
    void OnPress();
    void FollowPointer();
    void Drop();

    Ref<Canvas> _canvas;
    Ref<Node> _dummyToBuilderButton;
    Ref<DescriptionPanel> _descriptionPanel;
    Ref<ParticleSystem> _readyParticle;
    Ref<DragObject> _dragObject;
    Ref<DirectionArrow> _directionArrow;
    Ref<BuilderButton> _builderButton;
    Ref<DragTarget> _dragTarget;
    Ref<DragGuide> _dragGuide;
    Ref<Location> _location;

    bool _isEnable = false;
    bool _isShown = false;
    bool _isOpen = false;
    bool _isClosing = false;
    /// Open, with its panel, arrow and target on their way in.
    bool _isUnfolded = false;
    float _remainingTimeLockState = 0;
    bool _dragNow = false;
    bool _wasDragDistanceExceeded = false;
    Vec2 _startDragPosition;
};

}  // namespace farm
