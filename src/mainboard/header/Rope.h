#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/render/Polyline.h"
#include "frame/Vocabulary.h"

namespace mainboard {

struct RopeSegment {
    explicit RopeSegment(Vec2 position) : posNow(position), posOld(position) {}

    Vec2 posNow, posOld;
};

/// A chain of points between two anchors. It is one segment shorter than their span, so it hangs taut.
class Rope final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();

    void Show(bool smoothly) { FadeTo(1, smoothly); }
    void Hide(bool smoothly) { FadeTo(0, smoothly); }
    void SetSortingLayerAndOrder(std::string_view layer, int order) {
        _lineRenderer->SetSortingLayerAndOrder(layer, order);
    }
    void SetSortingLayer(std::string_view layer) { _lineRenderer->SetSortingLayer(layer); }
    void SetSortingOrder(int order) { _lineRenderer->SetSortingOrder(order); }

    /// In the world, from the start anchor on.
    const std::vector<RopeSegment>& Segments() const { return _ropeSegments; }

    /// Without physics the rope still follows its anchors, but does not swing.
    bool IsUpdatePhysics = false;

private:
    void LateUpdate() override;
    void UpdateRope(float deltaTime);
    void ApplyConstraints(Vec2 start, Vec2 end);
    void FadeTo(float alpha, bool smoothly);
    bool HasPhysics() const { return _alwaysUpdatePhysics || IsUpdatePhysics; }

    Ref<Polyline> _lineRenderer;
    int _countSegments = 10;
    bool _alwaysUpdatePhysics = false;
    Vec2 _forceGravity{0, -100}, _maxVelocity{5, 5};
    Ref<Node> _startPoint, _endPoint;
    TweenSlot _alphaLtd;
    float _segmentLenght = 0;
    std::vector<RopeSegment> _ropeSegments;
};

}  // namespace mainboard
