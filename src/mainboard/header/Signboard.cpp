/*
 * Drives a board, its two ropes and its hooks as one unit. Sorting and fading calls are passed on
 * to both ropes, and Init must run before the ropes can be drawn, as it builds their points.
 * Swaying is an animator clip during which the rope physics is switched on.
 */
#include "mainboard/header/Signboard.h"

#include "engine/scene/Fields.h"
#include "frame/extensions/Animation.h"

namespace mainboard {

REGISTER_COMPONENT(Signboard);

void Signboard::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields("animator", _animator);
    fields("stubsCanvas", _stubsCanvas);
    fields("leftRope", _leftRope);
    fields("rightRope", _rightRope);
}

void Signboard::Init() {
    for (Rope* rope : Ropes()) rope->Init();
}

void Signboard::SetSortingLayer(std::string_view layer) {
    CanvasOwner::SetSortingLayer(layer);
    for (Rope* rope : Ropes()) rope->SetSortingLayer(layer);
    _stubsCanvas->SetSortingLayer(layer);
}

void Signboard::SetSortingOrder(int order) {
    CanvasOwner::SetSortingOrder(order);
    // The offsets keep the stacking whatever the base is: for order 20 the ropes get 25 and the
    // hooks 30.
    for (Rope* rope : Ropes()) rope->SetSortingOrder(order + 5);
    _stubsCanvas->SetSortingOrder(order + 10);
}

void Signboard::ShowRopes(bool smoothly) {
    for (Rope* rope : Ropes()) rope->Show(smoothly);
}

void Signboard::HideRopes(bool smoothly) {
    for (Rope* rope : Ropes()) rope->Hide(smoothly);
}

void Signboard::PlaySwayingAnimation() {
    // Physics goes on before the clip starts, so the ropes react from its first movement; the
    // completion switches it off again.
    SetRopePhysics(true);
    _animationLtd = frame::TriggerAndWait(*_animator, "swaying", {this, [this] { SetRopePhysics(false); }});
}

void Signboard::SetRopePhysics(bool enable) {
    for (Rope* rope : Ropes()) rope->IsUpdatePhysics = enable;
}

}  // namespace mainboard
