#pragma once

#include <span>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "ui/widgets/CanvasOwner.h"

namespace engine {
class ParticleSystem;
}

namespace ui {

class AnimatedButton;

/// An icon that flies, pops, fades and leaves a trail. Each kind of change cancels the running one of its kind, whose
/// callback is then lost. Fields, all optional: `root`, `canvas`, `canvasGroup`, `trailParticle`.
class GameItem final : public Component, public CanvasOwner {
public:
    struct Flight {
        float time = 0.7f;
        float delay = 0;
        float angle = -90;
        float curveLength = 0.2f;
        /// Bounces on arrival; may be empty.
        Ref<AnimatedButton> button;
        Callback onArrive;
        /// After the fade, when the item has been destroyed.
        Callback onComplete;
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// The whole trip of a reward: under `target`, along a bent path to its origin, then faded out and destroyed.
    void FlyTo(Node& target, const Flight& flight);

    /// The trail follows, five orders below.
    void SetSortingLayer(std::string_view layer) override;
    void SetSortingOrder(int order) override;
    void SetDeltaSortingOrder(int delta);
    void SetSortingLayerTrain(std::string_view layer);
    void SetSortingOrderTrain(int order);
    void SetDeltaSortingOrderTrain(int delta);
    std::string GetSortingLayer() const { return _canvas ? _canvas->GetSortingLayer() : ""; }
    int GetSortingOrder() const { return _canvas ? _canvas->GetSortingOrder() : 0; }

    /// Keeps the world position.
    void SetParent(Node& parent) { GetNode().SetParent(parent); }
    /// A copy in the same place, for the caller to destroy.
    GameItem& CloneItem() const;
    /// Shows that the thing was granted: a copy rises and fades, ending at `scale` times its size.
    void PlayApplied(float delay, float scale = 1) const;
    Vec2 GetSize() const { return GetNode().SizeDelta(); }
    Vec2 GetRootLocalPosition() const { return (_root ? *_root : GetNode()).LocalPosition(); }

    void SetLocalPosition(Vec2 position);
    void MoveToLocalPosition(Vec2 position, float time, float delay = 0, Callback onComplete = {},
                             Ease easy = Ease::InCubic);
    void MoveCurveToLocalPosition(Vec2 position, float time, float delay = 0, Callback onComplete = {},
                                  float angle = -90, float curveLenght = 0.2f, Ease easy = Ease::InCubic);
    void MoveCurveToLocalPosition(std::span<const Vec2> positions, float time, float delay = 0,
                                  Callback onComplete = {}, Ease easy = Ease::InCubic);
    void MoveRootToLocalPosition(Vec2 position, float time, float delay = 0, Callback onComplete = {},
                                 Ease easy = Ease::InCubic);

    /// Both work on the world angle, so 0 to -360 is one clockwise turn.
    void SetLocalEulerAnglesZ(float z);
    void RotateLocalEulerAnglesZ(float to, float time, float delay = 0, Callback onComplete = {},
                                 Ease easy = Ease::InCubic);

    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    void SetScale(Vec2 scale, float time, float delay = 0, Callback onComplete = {}, Ease ease = Ease::Linear);
    void SetScale(float scale, float time, float delay = 0, Callback onComplete = {}, Ease ease = Ease::Linear) {
        SetScale(Vec2(scale), time, delay, onComplete, ease);
    }
    void SetScaleX(float scale, float time, float delay = 0, Callback onComplete = {}, Ease ease = Ease::Linear);
    /// Independent of `SetScale`; it scales the item but measures from the root's first scale.
    void PlayBlink(float delta = -0.1f, float time = 0.1f, float delay = 0, Callback onDownScale = {},
                   Callback onUpScale = {});

    void SetAlpha(float alpha);
    void SetAlpha(float alpha, float time, float delay = 0, Callback onComplete = {}, Ease easy = Ease::InCubic);

    void EnableTrail();
    /// The trail dies away within `time`.
    void DisableTrail(float time = 1, Callback onComplete = {});
    /// Ends a flight: it shrinks away, and is destroyed once its trail has died out.
    void Vanish();
    /// Cannot be cancelled, but ends with the item.
    void Delay(float time, Callback action) { DelayedCall(this, time, action); }

    void TryCancelMoveLtd() { _moveLtd.Cancel(); }
    void TryCancelRootMoveLtd() { _moveRootLtd.Cancel(); }
    void TryCancelRotate() { _rotateLtd.Cancel(); }
    void TryCancelScaleLtd() { _scaleLtd.Cancel(); }
    void TryCancelRootScaleLtd() { _scaleRootLtd.Cancel(); }
    void TryCancelAlphaLtd() { _alphaLtd.Cancel(); }
    void TryCancelTrailLtd() { _trailLtd.Cancel(); }

    /// As at creation.
    Vec2 InitGlobalPosition{}, InitScale{1, 1};

private:
    void Land(const Flight& flight);

    Ref<Node> _root;
    Ref<CanvasGroup> _canvasGroup;
    Ref<ParticleSystem> _trailParticle;
    TweenSlot _moveLtd, _moveRootLtd, _scaleLtd, _scaleRootLtd, _alphaLtd, _trailLtd, _rotateLtd;
    Vec2 _initScaleRoot{1, 1};
};

}  // namespace ui
