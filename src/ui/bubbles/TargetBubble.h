#pragma once

#include <string>

#include "engine/text/Text.h"
#include "ui/bubbles/Bubble.h"

namespace ui {

/// A bubble whose arrow can sit at either end. Fields: `label`, `arrowObject`, `leftDummy`, `centerDummy`,
/// `rightDummy`.
class TargetBubble final : public Bubble {
public:
    void Describe(Fields& fields) override;

    void SetText(std::string label) { _label->SetText(std::move(label)); }
    /// The side it grows towards from its arrow: (-1, 0), (0, 0) or (1, 0). Anything else changes nothing.
    void SetStretchDirection(Vec2 direction);

private:
    void PlaceArrow(Node& anchor, float pivotX, float arrowScaleX);

    Ref<Text> _label;
    Ref<Node> _arrowObject, _leftDummy, _centerDummy, _rightDummy;
};

}  // namespace ui
