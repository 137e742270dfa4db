#pragma once

#include "frame/GameObjectInfo.h"

namespace ui {

/// Inherit it beside `Component` for a strip that slides in from below the screen, squeezed a little on the way.
class SlidingPanel {
public:
    void Show(bool smoothly, Callback onComplete = {});
    /// It stays active below the screen.
    void Hide(bool smoothly, Callback onComplete = {});
    /// Shown, or on its way in.
    bool IsShown() const { return _isShown; }
    void TryCancelScaleLtd() { _scaleLtd.Cancel(); }

protected:
    /// Where `body` is now becomes its shown place. `overhang` is how far its parts stick out above it.
    void InitSliding(Node& body, float overhang = 0);

private:
    frame::GameObjectInfo _gameObjectInfo;
    TweenSlot _scaleLtd;
    bool _isShown = true;
};

}  // namespace ui
