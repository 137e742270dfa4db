#include "farm/builder/DragGuide.h"

#include <numbers>

#include "engine/animation/Ease.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "farm/builder/DirectionArrow.h"

namespace farm {

REGISTER_COMPONENT(DragGuide);

namespace {

constexpr float DotSpacing = 40;
/// The end of the way that the icon covers.
constexpr float FromMargin = 80;
/// From the target's middle to the arrowhead's, whose point then just enters the target's ring; and on to the last dot.
constexpr float HeadDistance = 160, HeadGap = 45;
/// A trip: the ghost appears on the icon, travels, and fades into the target; then a pause.
constexpr float Appear = 0.3f, Travel = 1.0f, Vanish = 0.3f, Trip = Appear + Travel + Vanish + 0.25f;
/// The dots swell in a wave that runs towards the target once in this time.
constexpr float WavePeriod = 0.8f;

/// From 0 to 1 and back once a turn.
float Swell(float turns) {
    return 0.5f + 0.5f * std::cos(2 * std::numbers::pi_v<float> * turns);
}

}  // namespace

void DragGuide::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields("from", _from);
    fields("to", _to);
    fields("ghost", _ghost);
    fields("ghostGroup", _ghostGroup);
    fields("picture", _picture);
    fields("dot", _dot);
    fields("head", _head);
}

void DragGuide::SetShown(bool shown) {
    _time = 0;
    GetNode().SetActive(shown);
}

void DragGuide::Update() {
    _time += Time::Delta();
    const Vec2 from = _from->Position(), to = _to->Position();
    LayTrail(from, to);
    CarryGhost(from, to);
}

void DragGuide::LayTrail(Vec2 from, Vec2 to) {
    const float way = glm::distance(from, to);
    const Vec2 along = way > 0 ? (to - from) / way : Vec2(0, -1);
    _head->SetPosition(to - along * (HeadDistance - 8 * Swell(_time / WavePeriod)));
    _head->SetLocalRotation(AngleFromDown(along));

    const float length = way - FromMargin - HeadDistance - HeadGap;
    const auto count = length < 0 ? 0 : static_cast<std::size_t>(length / DotSpacing) + 1;
    _dot->SetActive(false);
    while (_trail.size() < count) _trail.emplace_back(Clone(*_dot));
    for (std::size_t i = 0; i < _trail.size(); ++i) {
        Node& dot = *_trail[i];
        dot.SetActive(i < count);
        if (i >= count) continue;
        const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        dot.SetPosition(from + along * (FromMargin + share * length));
        dot.SetLocalScale(Vec2(0.75f + 0.4f * Swell(_time / WavePeriod - share)));
    }
}

void DragGuide::CarryGhost(Vec2 from, Vec2 to) {
    const float t = std::fmod(_time, Trip);
    const float travelled = Evaluate(Ease::InOutSine, InverseLerp(Appear, Appear + Travel, t));
    _ghost->SetPosition(Lerp(from, to, travelled));
    const float vanishing = InverseLerp(Appear + Travel, Appear + Travel + Vanish, t);
    _ghostGroup->SetAlpha(std::min(InverseLerp(0, Appear, t), 1 - vanishing));
    // Pressed on at the start, let go over the target.
    _ghost->SetLocalScale(Vec2(t < Appear ? 1.15f - 0.15f * t / Appear : 1 + 0.25f * vanishing));
}

}  // namespace farm
