#pragma once

#include "engine/scene/DrawOrder.h"

namespace engine {

/// Makes its node's rectangle take presses and keep them from what lies behind. Pictures alone never do.
/// Field: `reach`, how far beyond the rectangle a press still counts.
class HitArea : public Placed {
public:
    void Describe(Fields& fields) override;
    Kind GetKind() const final { return Kind::HitArea; }

    bool Covers(Vec2 point) const;

private:
    float _reach = 0;
};

}  // namespace engine
