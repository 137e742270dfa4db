#include "engine/particles/Trail.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Trail);

namespace {

constexpr float ShortestSegment = 4;

}  // namespace

void Trail::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("width", _width);
    fields("time", _time);
    fields("emitting", _emitting);
    fields("widthOverLife", _widthOverLife);
    fields("alphaOverLife", _alphaOverLife);
    fields("colorOverLife", _colorOverLife);
}

void Trail::SetEmitting(bool emitting) {
    if (emitting && !_emitting) Clear();
    _emitting = emitting;
}

void Trail::LateUpdate() {
    while (!_points.empty() && Time::Now() - _points.front().birth >= _time) _points.pop_front();
    if (!_emitting) return;

    const Vec2 position = GetNode().Position();
    if (_points.empty() || glm::distance(_points.back().position, position) >= ShortestSegment) {
        _points.push_back({position, Time::Now()});
    }
}

}  // namespace engine
