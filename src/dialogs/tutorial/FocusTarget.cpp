/*
 * Borrows a control from another screen and puts it back. Set records where the control stands,
 * Raise and Lift change its sorting and parent, Wire listens to its button, and Restore works back
 * from the records. So Set has to come first, and Restore before the nodes of the borrowing dialog
 * go.
 */
#include "dialogs/tutorial/FocusTarget.h"

#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/Dialog.h"

namespace dialogs {

void FocusTarget::Set(Component* target) {
    Restore();
    if (!target) return;
    Node& node = target->GetNode();
    const Canvas* own = node.Get<Canvas>();
    // Without a canvas of its own the node could not be sorted apart from its surroundings.
    const Canvas& canvas = own ? *own : node.Add<Canvas>();
    _data = {target, node.Parent(), canvas.GetSortingLayer(), canvas.GetSortingOrder()};
    _button = node.GetInChildren<ui::AnimatedButton>(true);
    _siblingIndex = node.SiblingIndex();
    _sceneLayer = node.Layer();
}

void FocusTarget::Raise(int order) {
    // A second Raise is ignored, since it would record the raised values as the original ones.
    if (!*this || !_places.empty()) return;
    for (Sortable* sortable : GetNode().GetAllInChildren<Sortable>(true)) {
        if (!sortable->OverridesSorting() && sortable != GetNode().Get<Canvas>()) continue;
        _places.push_back(
            {sortable, sortable->GetSortingLayer(), sortable->GetSortingOrder(), sortable->OverridesSorting()});
    }
    // Its parts keep their order among themselves.
    _orderShift = std::max(order - _data.SortingOrder, 0);
    for (const Place& place : _places) place.sortable->SetSortingLayerAndOrder("Dialogs", place.order + _orderShift);
}

void FocusTarget::Lift(const ui::Dialog& dialog, Node& root) {
    if (!*this) return;
    Raise(dialog.GetSortingOrder() + 1);
    GetNode().SetParent(root);
    GetNode().SetLayer("Dialogs");
}

void FocusTarget::Blink(float period, float first) {
    if (_button) _button->PlayRepeatingBlinkAnimation(period, first);
}

void FocusTarget::Wire(Callback onPress) {
    if (!_button) return;
    _button->GetButton().OnClick.Subscribe(this, [this, onPress] {
        Unwire();
        onPress();
    });
}

void FocusTarget::Unwire() {
    if (!_button) return;
    // A pressed button stops blinking too, because the click handler goes through here.
    _button->StopRepeatingBlinkAnimation();
    _button->GetButton().OnClick.Unsubscribe(this);
}

void FocusTarget::Restore() {
    Unwire();
    // The parent differs only after a move such as Lift; a control that was just raised keeps its
    // place among its siblings.
    if (*this && _data.Parent && _data.Parent != GetNode().Parent()) {
        GetNode().SetParent(*_data.Parent);
        GetNode().SetSiblingIndex(_siblingIndex);
        GetNode().SetLayer(_sceneLayer);
    }
    for (const Place& place : std::exchange(_places, {})) {
        // A part may have been destroyed while it was raised.
        if (!place.sortable) continue;
        place.sortable->SetSortingLayer(place.layer);
        if (_orderShift != 0) place.sortable->SetSortingOrder(place.order);
        place.sortable->SetOverrideSorting(place.overrides);
    }
    _button = nullptr;
    // Cleared last, since GetNode() above reads it.
    _data.Clear();
}

}  // namespace dialogs
