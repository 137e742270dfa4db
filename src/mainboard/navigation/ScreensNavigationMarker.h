#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace mainboard {

/// The tab behind the selected navigation button.
class ScreensNavigationMarker final : public Component {
public:
    void SetWidth(float width) const { GetNode().SetSizeX(width); }
    void MoveTo(float x, bool smoothly);

private:
    TweenSlot _moveLtd;
};

}  // namespace mainboard
