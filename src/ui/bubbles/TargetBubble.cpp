/*
 * Places a bubble's arrow at one of three anchors and moves the pivot to match, so the body
 * extends away from the arrow.
 */
#include "ui/bubbles/TargetBubble.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(TargetBubble);

void TargetBubble::Describe(Fields& fields) {
    Bubble::Describe(fields);
    fields("label", _label);
    fields("arrowObject", _arrowObject);
    fields("leftDummy", _leftDummy);
    fields("centerDummy", _centerDummy);
    fields("rightDummy", _rightDummy);
}

void TargetBubble::SetStretchDirection(Vec2 direction) {
    // Compares with a small tolerance because the direction is made of floats.
    const auto is = [direction](float x) { return glm::distance(direction, Vec2(x, 0)) < 1e-5f; };
    if (is(-1)) PlaceArrow(*_rightDummy, 1, 1);
    if (is(0)) PlaceArrow(*_centerDummy, 0.5f, 1);
    if (is(1)) PlaceArrow(*_leftDummy, 0, -1);
}

void TargetBubble::PlaceArrow(Node& anchor, float pivotX, float arrowScaleX) {
    _arrowObject->SetParent(anchor, false);
    _arrowObject->SetLocalPosition(Vec2(0));
    _arrowObject->SetLocalScaleX(arrowScaleX);
    // With pivot X at 0 the left edge stays put and the bubble grows to the right.
    GetNode().SetPivot({pivotX, GetNode().Pivot().y});
}

}  // namespace ui
