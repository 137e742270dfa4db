/*
 * Copies what a camera sees at construction, and later swaps that copy for the blurred pixels
 * drawn from it.
 */
#include "engine/render/Snapshot.h"

namespace engine {

// A blur of 8 on a size of 400 by 200 becomes a blur of 2 on 100 by 50 texels. A blur below 1
// counts as none.
Snapshot::Snapshot(const Rect& view, const Node* subject, Vec2 size, float blur)
    : _view(view), _size(size), _blurTexels(std::min(int(blur), 2)) {
    // A wide blur is a narrow one of a small picture.
    const Vec2 texels = glm::max(glm::round(_blurTexels > 0 ? size * (_blurTexels / blur) : size), 1.f);
    width = int(texels.x);
    height = int(texels.y);
    opaque = true;
    CollectDrawables(view, subject, _drawables);
    // The copies outlive changes to the scene, and a deque keeps their addresses as it grows.
    for (Drawable& drawable : _drawables) drawable.mesh = &_meshes.emplace_back(*drawable.mesh);
}

void Snapshot::Develop(Bitmap drawn) {
    _pixels = std::move(drawn);
    _pixels.Blur(_blurTexels);
    _drawables.clear();
    _meshes.clear();
}

}  // namespace engine
