#pragma once

#include "frame/GameObjectInfo.h"

namespace mainboard {

/// One of the home screen's three sliding groups. Both moves answer with the seconds until it is there, or with 0 when
/// nothing moves; `onComplete` then runs at once.
class HudColumn final : public Object {
public:
    /// It hides outside `screen` on one side, and `beyond` pixels further.
    void Init(Node& column, const Node& screen, Vec2 side, float slideTime, float beyond = 0);

    /// Stays out on the first level.
    float Show(bool smoothly, float delay, const Callback& onComplete = {});
    float Hide(bool smoothly, float delay);

    Node& GetNode() const { return *_info.GameObject; }
    /// The world rectangle that it covers once it is in, wherever it is now.
    Rect ShownRect() const;

private:
    frame::GameObjectInfo _info;
    float _slideTime = 0;
    bool _isShown = true;
};

}  // namespace mainboard
