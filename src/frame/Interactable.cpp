/*
 * Separates a click from its effect: the subscription made by Bind stores the selected node and
 * the callback, and Update later takes both out and lets GameObjectClickHandler decide whether the
 * callback runs.
 */
#include "frame/Interactable.h"

#include "engine/controls/Button.h"
#include "engine/core/Time.h"

namespace frame {

void Interactable::ButtonPress() {
    _selectedGameObject = Input::Selected();
    _pendingClick = {};
}

void Interactable::Bind(Button& button, Callback onClick) {
    button.OnClick.Unsubscribe(this);
    button.OnClick.Subscribe(this, [this, onClick] {
        ButtonPress();
        // Must follow ButtonPress, which clears the pending callback.
        _pendingClick = onClick;
    });
}

void Interactable::Update() {
    UpdateIgnorLeftTime();
    UpdateSelectedGameObject();
    KeyPressHandler();
}

void Interactable::UpdateIgnorLeftTime() {
    if (_ignoreTimeLeft > 0) _ignoreTimeLeft -= Time::Delta();
}

void Interactable::UpdateSelectedGameObject() {
    // Both values are emptied before the callback runs, so a refused press is dropped instead of
    // retried, and a press made inside the callback waits for the next step.
    const Callback onClick = std::exchange(_pendingClick, {});
    if (GameObjectClickHandler(std::exchange(_selectedGameObject, {}).Get())) onClick();
}

}  // namespace frame
