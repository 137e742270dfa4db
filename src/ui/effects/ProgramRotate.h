#pragma once

#include "ui/effects/SoftwareAnimation.h"

namespace ui {

class ProgramRotate final : public SoftwareAnimation {
public:
    /// From the local angle as it reads now, in [0, 360), through any number of turns.
    SoftwareAnimation& StartRotateLocal(float to, float duration) {
        return Start(Vec2(GetNode().LocalRotation()), Vec2(to), duration);
    }

private:
    void Apply(Vec2 angle) override { GetNode().SetLocalRotation(angle.x); }
};

}  // namespace ui
