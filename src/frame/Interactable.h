#pragma once

#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace engine {
class Button;
}

namespace frame {

/// The base of every dialog, board and clickable widget. A press is remembered and handled in the next step, unless
/// input is being ignored.
class Interactable : public Component {
public:
    float IgnoreTimeLeft() const { return _ignoreTimeLeft; }
    /// Never shortens a running ignore time.
    void SetIgnoreTime(float time) { _ignoreTimeLeft = std::max(_ignoreTimeLeft, time); }

    virtual void ButtonPress();
    virtual void TogglePress(bool /*state*/) { Interactable::ButtonPress(); }
    virtual void SliderPress(float /*value*/) { Interactable::ButtonPress(); }

    /// Routes a button's clicks through `ButtonPress`. `onClick` then runs if `GameObjectClickHandler` accepts the
    /// press, so a class needs to override the handler only to add conditions. Binding again replaces.
    void Bind(Button& button, Callback onClick = {});

protected:
    void Update() override;
    /// Called in every step; the answer says whether a key would be taken now.
    virtual bool KeyPressHandler() { return true; }
    /// Called in every step, with null when nothing was pressed. Overrides stop when their base answers false.
    virtual bool GameObjectClickHandler(Node* selectedObj) { return selectedObj && _ignoreTimeLeft <= 0; }

    void UpdateIgnorLeftTime();
    void UpdateSelectedGameObject();

private:
    float _ignoreTimeLeft = 0;
    Ref<Node> _selectedGameObject;
    Callback _pendingClick;
};

}  // namespace frame
