/*
 * Slides its node between two local positions, reading the first at the call, before any delay has
 * passed.
 */
#pragma once

#include "ui/effects/SoftwareAnimation.h"

namespace ui {

class ProgramMove final : public SoftwareAnimation {
public:
    SoftwareAnimation& StartMoveLocal(Vec2 to, float duration) {
        return Start(GetNode().LocalPosition(), to, duration);
    }

private:
    void Apply(Vec2 position) override { GetNode().SetLocalPosition(position); }
};

}  // namespace ui
