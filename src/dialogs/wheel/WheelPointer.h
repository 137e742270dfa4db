#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace dialogs {

/// The flap above a wheel, which ticks and is knocked aside by each peg that passes. Field: `disc`.
class WheelPointer final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<Node> _disc;
    int _sector = 0;
    TweenSlot _swingLtd, _quietLtd;
};

}  // namespace dialogs
