/*
 * Builds the quads that graphics draw, and cuts them. AddSprite lays a sprite over four corners.
 * To be cut, a quad is copied into a Polygon, loses a side with each Cut, and is split into quads
 * again by AddPolygon. UpdateBounds must run once the quads are final, as GetMesh does after
 * BuildMesh.
 */
#include "engine/render/Mesh.h"

#include "engine/render/SpriteData.h"

namespace engine {

Quad Quad::Over(const Rect& rect, const Picture& picture, const Rect& uv) {
    // The lower limit avoids dividing by zero for a flat rectangle. A picture of 100 by 100 over
    // 50 by 200 has densities 2 and 0.5, and the smaller is kept.
    const Vec2 density = Vec2(picture.width, picture.height) * uv.Size() / glm::max(glm::abs(rect.Size()), 1e-3f);
    return {{{{rect.min, {uv.min.x, uv.max.y}},
              {{rect.max.x, rect.min.y}, uv.max},
              {rect.max, {uv.max.x, uv.min.y}},
              {{rect.min.x, rect.max.y}, uv.min}}},
            &picture,
            std::min(density.x, density.y)};
}

Polygon::Polygon(const std::array<Vertex, 4>& corners) {
    std::ranges::copy(corners, _corners.begin());
}

void Polygon::Cut(Vec2 point, Vec2 inward) {
    const auto depth = [&](const Vertex& corner) { return glm::dot(corner.position - point, inward); };
    if (std::all_of(_corners.begin(), _corners.begin() + _size, [&](const Vertex& c) { return depth(c) >= 0; })) return;
    const Polygon whole = *this;
    _size = 0;
    const auto keep = [this](const Vertex& corner) {
        // Each cut through a convex shape adds at most one corner, so the four at the start and
        // eight cuts just fill the twelve places.
        if (_size < std::ssize(_corners)) _corners[_size++] = corner;
    };
    for (int i = 0; i < whole._size; ++i) {
        const Vertex &a = whole[i], &b = whole[(i + 1) % whole._size];
        const float depthA = depth(a), depthB = depth(b);
        if (depthA >= 0) keep(a);
        // A corner right on the line has depth 0 and is kept as it is, so no crossing is added
        // beside it.
        if (depthA * depthB >= 0) continue;
        // Depths of 3 and -1 put the crossing at 0.75 of the way from a to b.
        const float t = depthA / (depthA - depthB);
        keep({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
}

void Polygon::CutTo(const Rect& rect) {
    Cut(rect.min, {1, 0});
    Cut(rect.min, {0, 1});
    Cut(rect.max, {-1, 0});
    Cut(rect.max, {0, -1});
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& rect, const Affine& transform, Color color) {
    AddSprite(sprite, {{{transform * rect.min, {}, color},
                        {transform * Vec2(rect.max.x, rect.min.y), {}, color},
                        {transform * rect.max, {}, color},
                        {transform * Vec2(rect.min.x, rect.max.y), {}, color}}});
}

void Mesh::AddSprite(const Sprite& sprite, const std::array<Vertex, 4>& corners) {
    const SpriteData& data = sprite.Data();
    // The corners stand for the whole sprite, but only its content is drawn: 25 to 75 of a size of
    // 100 becomes 0.25 to 0.75 between them.
    const Rect content{data.content.min / data.size, data.content.max / data.size};
    Quad quad = Quad::Over(content, data);
    for (Vertex& corner : quad.corners) {
        // The position is copied into the capture, because it is overwritten before the colour is
        // blended.
        const auto blend = [&, at = corner.position](auto member) {
            return Lerp(Lerp(corners[0].*member, corners[1].*member, at.x),
                        Lerp(corners[3].*member, corners[2].*member, at.x), at.y);
        };
        corner.position = blend(&Vertex::position);
        corner.color = blend(&Vertex::color);
    }
    const auto side = [&](int to) { return glm::distance(quad.corners[0].position, quad.corners[to].position); };
    quad.texelsPerUnit = 1 / std::max({side(1) / data.width, side(3) / data.height, 1e-3f});
    quads.push_back(quad);
}

void Mesh::AddPolygon(const Polygon& polygon, Quad quad) {
    // Fans out from corner 0: five corners give 0, 1, 2, 3 and then 0, 3, 4, 4. Fewer than three
    // give nothing.
    for (int i = 1; i + 1 < polygon.Size(); i += 2) {
        quad.corners = {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, polygon.Size() - 1)]};
        quads.push_back(quad);
    }
}

void Mesh::Clear() {
    quads.clear();
    inWorld = opaque = false;
    snapshot.reset();
}

bool Mesh::IsPlainColor() const {
    // Compares addresses, so it relies on empty sprites sharing one data object.
    return quads.size() == 1 && quads[0].picture == &Sprite().Data();
}

void Mesh::UpdateBounds() {
    // Starts inside out, so a mesh without quads ends up with no area.
    bounds = {Vec2(1e9f), Vec2(-1e9f)};
    for (const Quad& quad : quads) {
        for (const Vertex& corner : quad.corners) bounds = bounds.Union({corner.position, corner.position});
    }
}

}  // namespace engine
