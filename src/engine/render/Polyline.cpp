/*
 * Turns a list of points into a ribbon of textured quads. Describe binds the stored fields,
 * SetPoints replaces the points and marks the vertices dirty, and BuildMesh cuts the ribbon into
 * quads that each show at most one repeat of the sprite. The quads point at the sprite's data
 * instead of copying it.
 */
#include "engine/render/Polyline.h"

#include "engine/render/SpriteData.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Polyline);

void Polyline::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("width", _width);
    fields("sprite", _sprite);
    fields("points", _points);
    fields("worldSpace", _worldSpace);
}

void Polyline::SetPoints(std::vector<Vec2> points) {
    // Setting equal points again leaves the mesh as it is, so a caller may do so every frame
    // without causing a rebuild.
    if (points == _points) return;
    _points = std::move(points);
    SetVerticesDirty();
}

void Polyline::BuildMesh(Mesh& mesh) {
    mesh.inWorld = _worldSpace;
    // With a sprite, a width of 0 would make `repeat` 0 and `repeats` infinite, and the inner loop
    // would never move on.
    if (_width <= 0) return;
    const SpriteData& sprite = _sprite.Data();
    // The sprite's height lies across the line and its width repeats along it. Plain colour has nothing to repeat.
    const float scale = _width / sprite.size.y, repeat = _sprite ? sprite.content.Size().x * scale : 1e9f;
    // Offsets from the centre line of the lower and upper edges of the sprite's content. With
    // width 8, a sprite 4 high and content from 1 to 3, the scale is 2 and the edges lie at -2 and
    // 2.
    const float right = sprite.content.min.y * scale - _width / 2, left = sprite.content.max.y * scale - _width / 2;
    // The direction at a point runs from its previous to its next neighbour, clamped at both ends.
    // Two segments that meet thus use the same normal and share their corners, which leaves no gap
    // at the joint.
    const auto normalAt = [this](size_t i) {
        const Vec2 along = Normalized(_points[std::min(i + 1, _points.size() - 1)] - _points[i > 0 ? i - 1 : 0]);
        return Vec2(-along.y, along.x);
    };

    float u = 0;
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
        const float repeats = glm::distance(_points[i], _points[i + 1]) / repeat;
        const auto corner = [&](float t, float side, Vec2 uv) {
            return Vertex{Lerp(_points[i] + normalAt(i) * side, _points[i + 1] + normalAt(i + 1) * side, t), uv};
        };
        // `u` is how much of the current repeat is used up, and it carries over to the next
        // segment. From u = 0 with 2.5 repeats the pieces end at 0.4, 0.8 and 1, and the next
        // segment starts at u = 0.5. Points that coincide give 0 repeats and no quad.
        for (float from = 0; repeats > 0 && from < 1;) {
            const float to = std::min(1.f, from + (1 - u) / repeats), uTo = to < 1 ? 1 : u + (to - from) * repeats;
            mesh.quads.push_back({{corner(from, right, {u, 1}), corner(to, right, {uTo, 1}), corner(to, left, {uTo, 0}),
                                   corner(from, left, {u, 0})},
                                  &sprite,
                                  sprite.width / repeat});
            from = to;
            u = uTo < 1 ? uTo : 0;
        }
    }
}

}  // namespace engine
