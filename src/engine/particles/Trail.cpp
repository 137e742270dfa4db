/*
 * Records where the node has been as a queue of points with birth times, and draws the queue as a
 * strip of quads in world space. Each late update first drops expired points from the front and
 * then, while emitting, may add one at the back. The mesh is built from that queue alone, with
 * width, tint and texture position taken from each point's age.
 */
#include "engine/particles/Trail.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteData.h"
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
    _tint.Describe(fields);
}

void Trail::SetEmitting(bool emitting) {
    if (emitting && !_emitting) Clear();
    _emitting = emitting;
}

void Trail::Clear() {
    _points.clear();
    SetVerticesDirty();
}

void Trail::LateUpdate() {
    // Needed even when no point comes or goes, because the ages alone change the widths and tints.
    SetVerticesDirty();
    while (!_points.empty() && Time::Now() - _points.front().birth >= _time) _points.pop_front();
    if (!_emitting) return;

    const Vec2 position = GetNode().Position();
    if (_points.empty() || glm::distance(_points.back().position, position) >= ShortestSegment) {
        _points.push_back({position, Time::Now()});
    }
}

void Trail::BuildMesh(Mesh& mesh) {
    mesh.inWorld = true;
    const SpriteData& sprite = _sprite.Data();
    // `side` is 1 on the left of the way and -1 on the right.
    const auto edge = [this](std::size_t i, float side) {
        // Taken from both neighbours, or at an end from the point itself and its one neighbour. It
        // depends only on `i`, so adjoining quads meet without a gap.
        const Vec2 along = _points[std::min(i + 1, _points.size() - 1)].position - _points[i > 0 ? i - 1 : 0].position;
        // With a `_time` of 0.3, a point 0.15 seconds old has a life of 0.5 and sits halfway along
        // the sprite.
        const float life = InverseLerp(0, _time, static_cast<float>(Time::Now() - _points[i].birth));
        const float reach = side * _width / 2 * OverLife(_widthOverLife, life, 1.f);
        return Vertex{
            _points[i].position + Normalized({-along.y, along.x}) * reach, {1 - life, (1 - side) / 2}, _tint.At(life)};
    };
    for (std::size_t i = 1; i < _points.size(); ++i) {
        mesh.quads.push_back({{edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1)}, &sprite});
    }
}

}  // namespace engine
