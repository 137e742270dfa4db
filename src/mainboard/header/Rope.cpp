/*
 * Simulates a rope as a chain of points between two anchor nodes and draws it as a polyline. Init
 * reads both anchors' positions to lay out the points, so the anchors must be set before it. Each
 * late update first pulls the points back to their spacing, then moves them by velocity and
 * gravity, and hands the result to the line.
 */
#include "mainboard/header/Rope.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace mainboard {

REGISTER_COMPONENT(Rope);

namespace {
constexpr int ConstraintPasses = 50;
constexpr float FadeTime = 0.3f;
}  // namespace

void Rope::Describe(Fields& fields) {
    fields("lineRenderer", _lineRenderer);
    fields("countSegments", _countSegments);
    fields("alwaysUpdatePhysics", _alwaysUpdatePhysics);
    fields("forceGravity", _forceGravity);
    fields("maxVelocity", _maxVelocity);
    fields("startPoint", _startPoint);
    fields("endPoint", _endPoint);
}

void Rope::Init() {
    _ropeSegments.clear();
    if (_countSegments <= 0) return;

    const Vec2 start = _startPoint->Position();
    // With 10 segments over a span of 100 the step is 10 and the points start at 0 to 90.
    // ApplyConstraints then pins the last one to 100, so nine gaps of 10 have to bridge 100.
    const Vec2 step = (_endPoint->Position() - start) / static_cast<float>(_countSegments);
    _segmentLenght = glm::length(step);
    for (int i = 0; i < _countSegments; ++i) _ropeSegments.emplace_back(start + step * static_cast<float>(i));
}

void Rope::FadeTo(float alpha, bool smoothly) {
    _alphaLtd.Play(TweenAlpha(*_lineRenderer, alpha, FadeTime), smoothly);
}

void Rope::LateUpdate() {
    if (!_ropeSegments.empty()) UpdateRope(Time::Delta());
}

void Rope::UpdateRope(float deltaTime) {
    const Vec2 start = _startPoint->Position(), end = _endPoint->Position();
    for (int pass = 0; pass < ConstraintPasses; ++pass) ApplyConstraints(start, end);

    std::vector<Vec2> points{_ropeSegments.front().posNow};
    for (RopeSegment& segment : std::span(_ropeSegments).subspan(1)) {
        const Vec2 velocity = glm::min(segment.posNow - segment.posOld, _maxVelocity);
        // This is stored without physics too, so that switching physics on does not turn an old
        // shift into a jump.
        segment.posOld = segment.posNow;
        if (HasPhysics()) segment.posNow += velocity + _forceGravity * deltaTime;
        points.push_back(segment.posNow);
    }
    _lineRenderer->SetPoints(std::move(points));
}

void Rope::ApplyConstraints(Vec2 start, Vec2 end) {
    // The anchors are pinned anew in each pass, because correcting the last pair moves the end
    // point as well.
    _ropeSegments.front().posNow = start;
    _ropeSegments.back().posNow = end;

    const float share = HasPhysics() ? 0.5f : 1;
    for (std::size_t i = 0; i + 1 < _ropeSegments.size(); ++i) {
        Vec2 &upper = _ropeSegments[i].posNow, &lower = _ropeSegments[i + 1].posNow;
        // Points 12 apart with a spacing of 10 give a change of 2 towards the upper one; with
        // physics each of the two moves by 1.
        const Vec2 change = Normalized(upper - lower) * (glm::distance(upper, lower) - _segmentLenght);
        if (i == 0) {
            lower += change;
        } else {
            upper -= change * share;
            lower += change * share;
        }
    }
}

}  // namespace mainboard
