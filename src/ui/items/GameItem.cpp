/*
 * Moves, scales, rotates and fades an item, and can send it flying to a target. Each kind of
 * change keeps its tween in a slot of its own, so different kinds run together while a new one
 * replaces the last of its kind. The immediate setters cancel the slot before they write. A flight
 * ends in Land, which fades the item out and destroys it. Where an optional part is absent, the
 * timed calls on it run their callbacks at once, so sequences still finish.
 */
#include "ui/items/GameItem.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/CommonFunctions.h"
#include "frame/extensions/Animation.h"
#include "frame/extensions/Transform.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/widgets/Motion.h"

namespace ui {

REGISTER_COMPONENT(GameItem);

namespace {

constexpr int TrailOrderBelowItem = 5;
constexpr float LandingFadeTime = 0.1f;

}  // namespace

void GameItem::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    // The node's own group is the default; a `canvasGroup` field replaces it.
    _canvasGroup = GetNode().Get<CanvasGroup>();
    fields.Optional("canvasGroup", _canvasGroup);
    fields.Optional("root", _root);
    fields.Optional("trailParticle", _trailParticle);
}

void GameItem::OnCreate() {
    if (_root) _initScaleRoot = _root->LocalScale();
    InitGlobalPosition = GetNode().Position();
    InitScale = GetNode().LocalScale();
}

void GameItem::FlyTo(Node& target, const Flight& flight) {
    // Comes first: the flight below aims at local position 0 and scale 1, which refer to the
    // target only once it is the parent.
    SetParent(target);
    SetScale(1.f, flight.time, flight.delay);
    EnableTrail();
    // The flight is copied into the callback, as the caller's object need not outlive this call.
    MoveCurveToLocalPosition(Vec2(0), flight.time, flight.delay, {this, [this, flight] { Land(flight); }}, flight.angle,
                             flight.curveLength);
}

void GameItem::Land(const Flight& flight) {
    DisableTrail();
    if (flight.button) flight.button->PlayCollisionAnimation();
    flight.onArrive();
    // onArrive has already run on touching down; onComplete waits for the 0.1 s fade and follows
    // the call that destroys the node. Without a canvas group it comes at once.
    SetAlpha(0, LandingFadeTime, 0, {this, [this, onComplete = flight.onComplete] {
                                         GetNode().Destroy();
                                         onComplete();
                                     }});
}

void GameItem::SetSortingLayer(std::string_view layer) {
    if (!_canvas) return;
    _canvas->SetSortingLayer(layer);
    SetSortingLayerTrain(layer);
}

void GameItem::SetSortingOrder(int order) {
    if (!_canvas) return;
    _canvas->SetSortingOrder(order);
    // Order 12 puts the trail at 7.
    SetSortingOrderTrain(order - TrailOrderBelowItem);
}

void GameItem::SetDeltaSortingOrder(int delta) {
    if (!_canvas) return;
    // The trail first: while it has no order of its own it reads the canvas's.
    SetDeltaSortingOrderTrain(delta);
    _canvas->SetSortingOrder(_canvas->GetSortingOrder() + delta);
}

void GameItem::SetSortingLayerTrain(std::string_view layer) {
    if (_trailParticle) _trailParticle->SetSortingLayer(layer);
}

void GameItem::SetSortingOrderTrain(int order) {
    if (_trailParticle) _trailParticle->SetSortingOrder(order);
}

void GameItem::SetDeltaSortingOrderTrain(int delta) {
    if (_trailParticle) SetSortingOrderTrain(_trailParticle->GetSortingOrder() + delta);
}

GameItem& GameItem::CloneItem() const {
    const Ref<Node> copy = Clone(GetNode());
    return *copy->Get<GameItem>();
}

// Plays on a copy, so the item itself stays as it is. The copy fades, scales by `scale` and rises
// by 100 within the same 0.3 s, and the end of the move destroys it.
void GameItem::PlayApplied(float delay, float scale) const {
    constexpr float Time = 0.3f;
    GameItem& copy = CloneItem();
    Node& node = copy.GetNode();
    copy.SetAlpha(0, Time, delay);
    copy.SetScale(node.LocalScale() * scale, Time, delay);
    copy.MoveToLocalPosition(node.LocalPosition() + Vec2(0, 100), Time, delay, {&node, &Node::Destroy}, Ease::OutQuad);
}

void GameItem::SetLocalPosition(Vec2 position) {
    // A move still running would overwrite the position on its next step.
    _moveLtd.Cancel();
    GetNode().SetLocalPosition(position);
}

void GameItem::MoveToLocalPosition(Vec2 position, float time, float delay, Callback onComplete, Ease easy) {
    _moveLtd = TweenMoveLocal(GetNode(), position, time).Delay(delay).Eased(easy).Then(onComplete);
}

void GameItem::MoveCurveToLocalPosition(Vec2 position, float time, float delay, Callback onComplete, float angle,
                                        float curveLenght, Ease easy) {
    // The path starts from where the item is now, not from where it may be once the delay is over.
    const auto path = frame::BuildFlyCurve(GetNode().LocalPosition(), position, angle, curveLenght);
    MoveCurveToLocalPosition(path, time, delay, onComplete, easy);
}

void GameItem::MoveCurveToLocalPosition(std::span<const Vec2> positions, float time, float delay, Callback onComplete,
                                        Ease easy) {
    _moveLtd = TweenPathLocal(GetNode(), positions, time).Delay(delay).Eased(easy).Then(onComplete);
}

void GameItem::MoveRootToLocalPosition(Vec2 position, float time, float delay, Callback onComplete, Ease easy) {
    if (!_root) return onComplete();
    _moveRootLtd = TweenMoveLocal(*_root, position, time).Delay(delay).Eased(easy).Then(onComplete);
}

void GameItem::SetLocalEulerAnglesZ(float z) {
    _rotateLtd.Cancel();
    GetNode().SetRotation(z);
}

void GameItem::RotateLocalEulerAnglesZ(float to, float time, float delay, Callback onComplete, Ease easy) {
    _rotateLtd = frame::RotationLocalEulerAnglesZ(GetNode(), GetNode().Rotation(), to, time)
                     .Delay(delay)
                     .Eased(easy)
                     .Then(onComplete);
}

void GameItem::SetScale(Vec2 scale) {
    _scaleLtd.Cancel();
    GetNode().SetLocalScale(scale);
}

void GameItem::SetScale(Vec2 scale, float time, float delay, Callback onComplete, Ease ease) {
    _scaleLtd = TweenScale(GetNode(), scale, time).Delay(delay).Eased(ease).Then(onComplete);
}

void GameItem::SetScaleX(float scale, float time, float delay, Callback onComplete, Ease ease) {
    // Shares its slot with SetScale, so it stops a full scaling in progress and leaves the height
    // where that had got to.
    _scaleLtd = TweenScaleX(GetNode(), scale, time).Delay(delay).Eased(ease).Then(onComplete);
}

void GameItem::PlayBlink(float delta, float time, float delay, Callback onDownScale, Callback onUpScale) {
    if (!_root) {
        onDownScale();
        return onUpScale();
    }
    // Each half takes `time`, so 0.2 s without a delay makes 0.4 s in all; onDownScale runs
    // between the halves.
    _scaleRootLtd = TweenScale(GetNode(), _initScaleRoot + delta, time).Delay(delay).Then(this, [=, this] {
        onDownScale();
        _scaleRootLtd = TweenScale(GetNode(), _initScaleRoot, time).Then(onUpScale);
    });
}

void GameItem::SetAlpha(float alpha) {
    _alphaLtd.Cancel();
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void GameItem::SetAlpha(float alpha, float time, float delay, Callback onComplete, Ease easy) {
    if (!_canvasGroup) return onComplete();
    _alphaLtd = TweenAlpha(*_canvasGroup, alpha, time).Delay(delay).Eased(easy).Then(onComplete);
}

void GameItem::EnableTrail() {
    // Drops the callback of an earlier DisableTrail that is still waiting, so it will not run.
    _trailLtd.Cancel();
    if (_trailParticle) _trailParticle->Play();
}

void GameItem::DisableTrail(float time, Callback onComplete) {
    if (!_trailParticle) return onComplete();
    frame::StopAllParticleSystems(_trailParticle->GetNode(), time);
    _trailLtd = DelayedCall(_trailParticle.Get(), time, onComplete);
}

void GameItem::Vanish() {
    constexpr float Time = 0.2f;
    SetAlpha(0, Time);
    // Once the item has shrunk, the node stays 1 s longer for its trail: 1.2 s in all, or 0.2 s
    // without a trail. The scaling carries the callback because a fade without a canvas group
    // would complete at once.
    SetScale(0.f, Time, 0, {this, [this] { DisableTrail(1, {&GetNode(), &Node::Destroy}); }});
}

}  // namespace ui
