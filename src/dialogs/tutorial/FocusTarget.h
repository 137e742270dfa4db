#pragma once

#include <vector>

#include "ui/dialog/Focus.h"

namespace engine {
class Sortable;
}

namespace ui {
class AnimatedButton;
class Dialog;
}  // namespace ui

namespace dialogs {

/// A control of another screen that a dialog points at: raised above the dialog's overlay, listened to, given back.
/// Every operation does nothing while there is no target.
class FocusTarget : public Object {
public:
    /// Gives the previous target back first.
    void Set(Component* target);
    explicit operator bool() const { return static_cast<bool>(_data.Obj); }
    Node& GetNode() const { return _data.Obj->GetNode(); }

    /// Draws it on the dialogs' layer, at `order` or above.
    void Raise(int order);
    /// Also moves it under `root`, out of whatever may slide away or clip it.
    void Lift(const ui::Dialog& dialog, Node& root);
    /// The first blink comes after `first` seconds.
    void Blink(float period, float first);
    /// `onPress` runs once.
    void Wire(Callback onPress);
    /// Undoes all of the above and forgets the target.
    void Restore();

private:
    struct Place {
        Ref<Sortable> sortable;
        std::string layer;
        int order = 0;
        bool overrides = false;
    };

    void Unwire();

    ui::FocusObjectData _data;
    Ref<ui::AnimatedButton> _button;
    std::vector<Place> _places;
    int _orderShift = 0;
    int _siblingIndex = 0;
    std::string _sceneLayer;
};

}  // namespace dialogs
